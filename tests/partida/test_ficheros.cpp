#include "../sin_bloquear.h"
#include "comun.h"
#include "guardar_cargar.h"
#include "motivos.h"
#include "juego.h"
#include "partida.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>

#include <atomic>
#include <cstring>
#include <memory>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

using namespace zw;
using namespace zw::partida;
using namespace prueba;

Q_DECLARE_METATYPE(zw::partida::Motivo)

namespace {

#ifdef Q_OS_UNIX
// A FIFO, a socket or a folder at `ruta`, or a link there to a FIFO beside it.
bool hacerEspecial(const QString &clase, const QString &ruta)
{
    const QByteArray nombre = QFile::encodeName(ruta);
    if (clase == QLatin1String("fifo"))
        return mkfifo(nombre.constData(), 0600) == 0;
    if (clase == QLatin1String("carpeta"))
        return QDir().mkdir(ruta);
    if (clase == QLatin1String("enlace")) {
        const QString destino = ruta + QStringLiteral(".destino");
        return hacerEspecial(QStringLiteral("fifo"), destino) && QFile::link(destino, ruta);
    }
    sockaddr_un dir{};
    dir.sun_family = AF_UNIX;
    if (nombre.size() >= qsizetype(sizeof dir.sun_path))
        return false;
    qstrcpy(dir.sun_path, nombre.constData());
    const int s = socket(AF_UNIX, SOCK_STREAM, 0);
    const bool hecho = s >= 0 && bind(s, reinterpret_cast<sockaddr *>(&dir), sizeof dir) == 0;
    if (s >= 0)
        close(s);
    return hecho;
}

#endif

} // namespace

// The saved game's file reached safely: never through anything but a regular
// file of the player's in a folder of his, replaced whole or not at all.
class TestFicheros : public QObject, EnCarpetaNueva
{
    Q_OBJECT

private slots:
    void init();

    void cargaDeUnaCarpeta();
    void ficherosQueNoSonFicheros_data();
    void ficherosQueNoSonFicheros();

    void guardarDosVeces();
    void guardarSinCarpeta_data();
    void guardarSinCarpeta();
    void guardarQuitaRestos_data();
    void guardarQuitaRestos();
    void guardarFallidoConservaElAnterior();
    void carpetaMiradaAlUsarla_data();
    void carpetaMiradaAlUsarla();
    void carpetaDelPrincipio_data();
    void carpetaDelPrincipio();
    void dosPartidasALaVez();
    void partidaDeSoloLectura_data();
    void partidaDeSoloLectura();
    void carpetasSoloDelJugador_data();
    void carpetasSoloDelJugador();
    void motivosEnEspanol();
};

void TestFicheros::init()
{
    carpetaNueva();
}

void TestFicheros::ficherosQueNoSonFicheros_data()
{
    QTest::addColumn<QString>("clase");
    QTest::newRow("FIFO") << QStringLiteral("fifo");
    QTest::newRow("enlace a un FIFO") << QStringLiteral("enlace");
    QTest::newRow("socket") << QStringLiteral("socket");
    QTest::newRow("carpeta") << QStringLiteral("carpeta");
}

void TestFicheros::ficherosQueNoSonFicheros()
{
#ifdef Q_OS_UNIX
    // Named as the saved game and as a picture, in the test's own folder only.
    QFETCH(QString, clase);
    QVERIFY(hacerEspecial(clase, ruta));
    QVERIFY(hacerEspecial(clase, carpeta->filePath(QStringLiteral("3.jpg"))));
    const auto todo = [this] {
        return QDir(carpeta->path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    const QStringList hecho = todo();

    // The picture is no file, and the load refused, both without waiting.
    QVERIFY(!QFileInfo(ficheros::buscar(carpeta->path(), QStringLiteral("3.JPG"))).isFile());
    Juego j;
    prepararEnCurso(j);
    const Foto antes = foto(j);
    Resultado cargada;
    QVERIFY(sinBloquear([&] { cargada = cargar(j, ruta); }, ruta));
    QCOMPARE(cargada.motivo, Motivo::NoEsFichero);
    mismoJuego(j, antes);

    // The save touches nothing, and says why in the log.
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("No se ha guardado %1 - no es un fichero normal.").arg(ruta)));
    QCOMPARE(guardar(j, ruta).motivo, Motivo::NoEsFichero);
    QVERIFY(QFileInfo(ruta).exists());
    QVERIFY(!QFileInfo(ruta).isFile());
    QCOMPARE(todo(), hecho);
#else
    QSKIP("FIFOs and sockets are made here the Unix way.");
#endif
}

void TestFicheros::cargaDeUnaCarpeta()
{
    QVERIFY(QDir().mkdir(ruta));
    Juego j;
    prepararEnCurso(j);
    const Foto antes = foto(j);
    QVERIFY(!cargar(j, ruta));
    mismoJuego(j, antes);
}

void TestFicheros::guardarDosVeces()
{
    Juego j;
    prepararEnCurso(j);
    QVERIFY(guardar(j, ruta));
    j.quitarObjeto(QStringLiteral("PAPEL"));
    j.ponerPalabra(Palabra::dinero, 3);
    // The player's own permissions on the file stay as he set them.
    const auto suyos = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QVERIFY(QFile::setPermissions(ruta, suyos));
    QVERIFY(guardar(j, ruta));
    QCOMPARE(leerFichero(ruta), QByteArray("1\r\n\"Mechero\"\r\n5,1,1,1,3,0\r\n"));
    QCOMPARE(QFile::permissions(ruta) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), suyos);
    // Nothing else is left behind in the folder.
    QCOMPARE(ficherosEn(carpeta->path()), QStringList{QStringLiteral("partida")});
}

void TestFicheros::guardarSinCarpeta_data()
{
    QTest::addColumn<QString>("relativa");
    QTest::addColumn<Motivo>("motivo");
    QTest::addColumn<QString>("porque");
    QTest::newRow("carpeta graficos ausente")
        << QStringLiteral("graficos/partida") << Motivo::SinCarpeta << QStringLiteral("la carpeta no existe.");
    // A regular file where the folder should be defeats even root.
    QTest::newRow("carpeta que es un fichero")
        << QStringLiteral("fichero/partida") << Motivo::NoEsCarpeta << QStringLiteral("no es una carpeta.");
    // ~/.local/share a file: the folders below it can never be made.
    QTest::newRow("carpeta dentro de un fichero")
        << QStringLiteral("fichero/trombulenco/zarrapio-world/partida") << Motivo::NoEsCarpeta
        << QStringLiteral("no es una carpeta.");
}

void TestFicheros::guardarSinCarpeta()
{
    QFETCH(QString, relativa);
    QFETCH(Motivo, motivo);
    QFETCH(QString, porque);
    QVERIFY(escribirFichero(carpeta->filePath(QStringLiteral("fichero")), "no es una carpeta"));
    Juego j;
    prepararEnCurso(j);
    const Resultado guardada = guardar(j, carpeta->filePath(relativa));
    QVERIFY(!guardada);
    QCOMPARE(guardada.motivo, motivo);
    QCOMPARE(explicar(guardada), porque);
    QVERIFY(!QFile::exists(carpeta->filePath(relativa)));
    QCOMPARE(leerFichero(carpeta->filePath(QStringLiteral("fichero"))), QByteArray("no es una carpeta"));
}

void TestFicheros::guardarQuitaRestos_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("clase");
    QTest::addColumn<bool>("quitado");
    // Only the hidden names the game itself writes under count; a player's
    // file is never one, whatever its name.
    const QString propio = QStringLiteral(".partida") + QLatin1String(ficheros::marcaTemporal);
    QTest::newRow("resto") << propio + "Ab3xYz" << QStringLiteral("fichero") << true;
    for (const char *delJugador : {"partida.backup", "partida.copias", "partida.viejas", "partida.AbcXyz", ".partida"})
        QTest::newRow(delJugador) << QString::fromLatin1(delJugador) << QStringLiteral("fichero") << false;
    QTest::newRow("siete letras") << propio + "Abcdefg" << QStringLiteral("fichero") << false;
    QTest::newRow("de otra partida") << QStringLiteral(".otra") + QLatin1String(ficheros::marcaTemporal) + "Ab3xYz"
                                     << QStringLiteral("fichero") << false;
    QTest::newRow("enlace") << propio + "Ab3xYz" << QStringLiteral("enlace") << false;
    QTest::newRow("de otro usuario") << propio + "Ab3xYz" << QStringLiteral("ajeno") << false;
    QTest::newRow("carpeta") << propio + "Ab3xYz" << QStringLiteral("carpeta") << false;
    // Another game's save still being written holds its lock on the file.
    QTest::newRow("de otra partida guardándose") << propio + "Ab3xYz" << QStringLiteral("en curso") << false;
}

void TestFicheros::guardarQuitaRestos()
{
    // What a save killed before its rename leaves goes at the next save; only that.
    QFETCH(QString, nombre);
    QFETCH(QString, clase);
    QFETCH(bool, quitado);
    const QString resto = carpeta->filePath(nombre);
    const QString fuera = carpeta->filePath(QStringLiteral("fuera"));
    QVERIFY(escribirFichero(fuera, "de otro"));
    if (clase == QLatin1String("fichero") || clase == QLatin1String("ajeno") || clase == QLatin1String("en curso"))
        QVERIFY(escribirFichero(resto, "1\r\n\"Mechero\"\r\n1,0,0,0,0,0\r\n"));
    else if (clase == QLatin1String("enlace"))
        QVERIFY(QFile::link(fuera, resto));
    else
        QVERIFY(QDir().mkdir(resto));
    // Another user's file under the game's own name is that user's, not a leftover of this game.
    if (clase == QLatin1String("ajeno") && chown(QFile::encodeName(resto).constData(), 4242, -1) != 0)
        QSKIP("Only root gives a file to another user.");

    QFile enCurso(resto);
    if (clase == QLatin1String("en curso")) {
        QVERIFY(enCurso.open(QIODevice::Append));
        QCOMPARE(flock(enCurso.handle(), LOCK_EX), 0);
    }

    Juego j;
    prepararEnCurso(j);
    QVERIFY(guardar(j, ruta));
    QCOMPARE(QFileInfo::exists(resto) || QFileInfo(resto).isSymLink(), !quitado);
    QCOMPARE(leerFichero(fuera), QByteArray("de otro"));
    QCOMPARE(leerFichero(ruta), escribir(j.objetos(), j.estado()));
}

void TestFicheros::guardarFallidoConservaElAnterior()
{
#ifdef Q_OS_UNIX
    Juego j;
    prepararEnCurso(j);
    QVERIFY(guardar(j, ruta));
    const QByteArray anterior = leerFichero(ruta);
    QCOMPARE(anterior, QByteArray("2\r\n\"Mechero\"\r\n\"Papel\"\r\n5,1,1,1,2,0\r\n"));

    // A file-size limit of 64 bytes, which binds root too. The new game is
    // bigger, so its write fails part way.
    for (int i = 0; i < 20; ++i)
        j.anexarObjeto(QStringLiteral("Objeto %1").arg(i));
    // The limit's signal, as the system delivers it by default, would end this
    // test as it ended the game: the save itself must keep it away.
    rlimit antes{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &antes), 0);
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit limite = antes;
    limite.rlim_cur = 64;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limite), 0);
    const Resultado guardado = guardar(j, ruta);
    setrlimit(RLIMIT_FSIZE, &antes);

    QVERIFY(!guardado);
    // Told as the limit it is, in the game's words.
    QCOMPARE(guardado.motivo, Motivo::LimiteDeTamano);
    QCOMPARE(explicar(guardado), QStringLiteral("pasa del tamaño de fichero que el sistema deja escribir a este programa."));
    QCOMPARE(leerFichero(ruta), anterior);
    QCOMPARE(ficherosEn(carpeta->path()), QStringList{QStringLiteral("partida")});
#else
    QSKIP("The file size limit used here exists only on Unix.");
#endif
}

void TestFicheros::carpetaMiradaAlUsarla_data()
{
    QTest::addColumn<QString>("cambio");
    QTest::addColumn<QString>("porque"); // empty: saved and loaded
    QTest::newRow("carpeta que escribe cualquiera") << "carpeta o+w" << "cualquier usuario puede cambiar la carpeta";
    QTest::newRow("partida enlace a lo que escribe cualquiera") << "enlace a o+w"
                                                                << "cualquier usuario puede cambiar su partida";
    QTest::newRow("partida de cualquiera") << "partida o+w" << "cualquier usuario puede cambiar su partida";
    QTest::newRow("carpeta de otro usuario") << "carpeta de otro" << "la carpeta es de otro usuario";
    QTest::newRow("partida de otro usuario") << "partida de otro" << "su partida es de otro usuario";
    QTest::newRow("el grupo sí puede") << "carpeta g+w" << "";
    // A link of the player's own into his own file: the game writes its own
    // file in its own folder, and never through the link.
    QTest::newRow("partida enlace a lo propio") << "enlace a propio" << "";
}

void TestFicheros::carpetaMiradaAlUsarla()
{
#ifdef Q_OS_UNIX
    // What the start checks holds for every save and load: a folder or a saved
    // game changed since, by others or into others' reach, is not used.
    QFETCH(QString, cambio);
    QFETCH(QString, porque);
    const QByteArray vieja("1\r\n\"Agua\"\r\n3,0,0,0,0,0\r\n");
    // Another file of the player's, a saved game of his own too.
    const QString fuera = carpeta->filePath(QStringLiteral("fuera"));
    QVERIFY(escribirFichero(fuera, vieja));
    if (cambio.startsWith(QLatin1String("enlace")))
        QVERIFY(QFile::link(fuera, ruta));
    else
        QVERIFY(escribirFichero(ruta, vieja));
    const auto nativa = [](const QString &r) { return QFile::encodeName(r); };
    const QByteArray dir = nativa(carpeta->path());
    if (cambio == "carpeta o+w" || cambio == "carpeta g+w")
        QCOMPARE(chmod(dir.constData(), cambio == "carpeta o+w" ? 0757 : 0775), 0);
    if (cambio == "enlace a o+w" || cambio == "partida o+w")
        QCOMPARE(chmod(nativa(cambio == "enlace a o+w" ? fuera : ruta).constData(), 0666), 0);
    if (cambio.endsWith(QLatin1String("de otro"))
        && chown(cambio == "carpeta de otro" ? dir.constData() : nativa(ruta).constData(), 4242, -1) != 0)
        QSKIP("Only root gives a file to another user.");
    const QByteArray antes = leerFichero(ruta);

    Juego j;
    prepararEnCurso(j);
    const Foto enCurso = foto(j);
    if (!porque.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("No se ha cargado %1 - otros usuarios podrían cambiarla (%2).").arg(ruta, porque)));
    const Resultado cargada = cargar(j, ruta);
    QCOMPARE(cargada.sistema, porque);
    if (porque.isEmpty()) {
        QVERIFY(cargada);
        QCOMPARE(j.objetos(), QStringList{QStringLiteral("Agua")});
    } else {
        QCOMPARE(cargada.motivo, Motivo::DeOtros);
        mismoJuego(j, enCurso);
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("No se ha guardado %1 - otros usuarios podrían cambiarla (%2).").arg(ruta, porque)));
    }
    const Resultado guardada = guardar(j, ruta);
    QCOMPARE(guardada.sistema, porque);
    QCOMPARE(bool(guardada), porque.isEmpty());
    // Refused, nothing was written; saved, only the game's own file was.
    QCOMPARE(leerFichero(ruta), porque.isEmpty() ? escribir(j.objetos(), j.estado()) : antes);
    QCOMPARE(QFileInfo(ruta).isSymLink(), !porque.isEmpty() && cambio.startsWith(QLatin1String("enlace")));
    QCOMPARE(leerFichero(fuera), vieja);
#else
    QSKIP("Owners and write bits are the Unix way.");
#endif
}

void TestFicheros::carpetaDelPrincipio_data()
{
    QTest::addColumn<QString>("cambio");
    QTest::addColumn<bool>("usada"); // saved and loaded where the path leads now
    QTest::newRow("la misma") << "ninguno" << true;
    QTest::newRow("un enlace a otra en su sitio") << "enlace" << false;
    QTest::newRow("otra en su sitio") << "otra" << false;
    QTest::newRow("renombrada, nada en su sitio") << "renombrada" << false;
    // Nothing of the first one is left to keep: the new one is opened as a first time.
    QTest::newRow("borrada y hecha de nuevo") << "borrada" << true;
}

void TestFicheros::carpetaDelPrincipio()
{
#ifdef Q_OS_UNIX
    // The folder first used is the one every later save and load goes through:
    // swapped afterwards, even for a link to a folder of the player's own, it
    // is refused, and nothing is read or written anywhere else.
    QFETCH(QString, cambio);
    QFETCH(bool, usada);
    const QString graficos = carpeta->filePath(QStringLiteral("graficos"));
    const QString otra = carpeta->filePath(QStringLiteral("otra"));
    QVERIFY(QDir().mkdir(graficos));
    QVERIFY(QDir().mkdir(otra));
    const QByteArray suya("1\r\n\"Agua\"\r\n3,0,0,0,0,0\r\n");
    QVERIFY(escribirFichero(otra + QStringLiteral("/partida"), suya));
    ficheros::EnCarpeta fichero(graficos + QStringLiteral("/partida"));
    Juego j;
    prepararEnCurso(j);
    QVERIFY(guardar(j, fichero));

    if (cambio == QLatin1String("borrada"))
        QVERIFY(QDir(graficos).removeRecursively() && QDir().mkdir(graficos));
    else if (cambio != QLatin1String("ninguno"))
        QVERIFY(QDir().rename(graficos, carpeta->filePath(QStringLiteral("vieja"))));
    if (cambio == QLatin1String("enlace"))
        QVERIFY(QFile::link(otra, graficos));
    if (cambio == QLatin1String("otra"))
        QVERIFY(QDir().mkdir(graficos));

    j.anexarObjeto(objeto::Tarjeta);
    const Resultado guardada = guardar(j, fichero);
    Guardada leida;
    const Resultado cargada = leerGuardada(fichero, leida);
    if (usada) {
        QVERIFY(guardada);
        QVERIFY(cargada);
        QCOMPARE(leida.objetos, j.objetos());
    } else {
        QCOMPARE(guardada.motivo, Motivo::CarpetaCambiada);
        QCOMPARE(cargada.motivo, Motivo::CarpetaCambiada);
        QCOMPARE(explicar(guardada), QStringLiteral("la carpeta de la partida ya no es la del principio."));
    }
    QCOMPARE(ficherosEn(otra), QStringList{QStringLiteral("partida")});
    QCOMPARE(leerFichero(otra + QStringLiteral("/partida")), suya);
#else
    QSKIP("A folder is kept open by its descriptor the Unix way.");
#endif
}

void TestFicheros::dosPartidasALaVez()
{
    // Two games started from one folder, each saving a large game again and
    // again: neither takes the other's save in progress for a leftover.
    QStringList objetos;
    for (int i = 0; i < 30000; ++i)
        objetos << QStringLiteral("Objeto número %1").arg(i);
    std::atomic<int> fallidas{0};
    const auto jugar = [&] {
        Juego j;
        j.iniciar();
        j.anexarObjetos(objetos);
        ficheros::EnCarpeta fichero(ruta);
        for (int i = 0; i < 30; ++i)
            if (!guardar(j, fichero))
                ++fallidas;
    };
    std::unique_ptr<QThread> una(QThread::create(jugar)), otra(QThread::create(jugar));
    una->start();
    otra->start();
    QVERIFY(una->wait());
    QVERIFY(otra->wait());
    QCOMPARE(fallidas.load(), 0);
    QCOMPARE(ficherosEn(carpeta->path()), QStringList{QStringLiteral("partida")});
}

void TestFicheros::partidaDeSoloLectura_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<bool>("guardada");
    QTest::newRow("0444") << 0444 << false;
    QTest::newRow("0400") << 0400 << false;
    QTest::newRow("0600") << 0600 << true;
    QTest::newRow("0640") << 0640 << true;
}

void TestFicheros::partidaDeSoloLectura()
{
#ifdef Q_OS_UNIX
    // Made read-only by the player, the saved game is kept byte for byte, by
    // root too; one he may write is replaced and keeps its permissions.
    QFETCH(int, modo);
    QFETCH(bool, guardada);
    const QByteArray vieja("1\r\n\"Agua\"\r\n3,0,0,0,0,0\r\n");
    QVERIFY(escribirFichero(ruta, vieja));
    QCOMPARE(chmod(QFile::encodeName(ruta).constData(), mode_t(modo)), 0);
    Juego j;
    prepararEnCurso(j);
    const Resultado r = guardar(j, ruta);
    QCOMPARE(bool(r), guardada);
    if (!guardada)
        QCOMPARE(explicar(r), QStringLiteral("la partida guardada es de solo lectura."));
    QCOMPARE(leerFichero(ruta), guardada ? escribir(j.objetos(), j.estado()) : vieja);
    QCOMPARE(permisos(ruta), modo);
    QCOMPARE(ficherosEn(carpeta->path()), QStringList{QStringLiteral("partida")});
#else
    QSKIP("Permission bits are the Unix way.");
#endif
}

void TestFicheros::carpetasSoloDelJugador_data()
{
    QTest::addColumn<int>("mascara");
    QTest::newRow("umask 000") << 0000;
    QTest::newRow("umask 022") << 0022;
    QTest::newRow("umask 277") << 0277;
}

void TestFicheros::carpetasSoloDelJugador()
{
#ifdef Q_OS_UNIX
    // The player's own folder and those missing above it, made by the first
    // save: 0700 whatever the umask, so the save that made them goes in.
    QFETCH(int, mascara);
    const QString datos = carpeta->filePath(QStringLiteral("datos"));
    // The pictures' folder has the first scene's file, which a load asks for.
    const QString graficos = carpeta->filePath(QStringLiteral("graficos"));
    QVERIFY(QDir().mkpath(graficos) && escribirFichero(graficos + QStringLiteral("/1.jpg"), "jpeg"));
    Juego j;
    GuardarCargar partidas(j, graficos, datos + QStringLiteral("/trombulenco/zarrapio-world/partida"));
    const mode_t antes = umask(mode_t(mascara));
    const GuardarCargar::Aviso hecho = partidas.guardar();
    umask(antes);
    QVERIFY2(hecho.bien, qPrintable(hecho.texto));
    // The saved game too is closed to others' writes, so it loads back.
    QVERIFY2(partidas.cargar().bien, "no se carga");
    for (const QString &hecha : {datos, datos + QStringLiteral("/trombulenco"), datos + QStringLiteral("/trombulenco/zarrapio-world")})
        QCOMPARE(permisos(hecha), 0700);
    // Nothing goes beside the pictures.
    QCOMPARE(QDir(graficos).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("1.jpg")});
#else
    QSKIP("Permission bits are the Unix way.");
#endif
}

void TestFicheros::motivosEnEspanol()
{
    // Whatever the system answers, the player reads the game's Spanish, never
    // the system's English text for it.
    for (int error = 1; error < 134; ++error) {
        const QString dicho = motivos::delSistema(error);
        QVERIFY(!dicho.isEmpty());
        QVERIFY2(dicho != QString::fromLocal8Bit(std::strerror(error)), qPrintable(dicho));
        QVERIFY2(dicho != qt_error_string(error), qPrintable(dicho));
    }
}

QTEST_GUILESS_MAIN(TestFicheros)
#include "test_ficheros.moc"
