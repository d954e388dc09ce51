// The game in a terminal as a terminal shows it: lines wrapped and paused at
// its size, the question before leaving, control characters never sent, plain
// lines through pipes, the keyboard's Control-C and Control-D, the transcript.
#include "apoyo.h"
#include "charlas.h"

#include <QDir>
#include <QScopeGuard>
#include <QTest>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

using namespace zw;
using namespace prueba;

class TestConsola : public QObject
{
    Q_OBJECT

private slots:
    void filasDelAncho_data();
    void filasDelAncho();
    void pausa_data();
    void pausa();
    void preguntaAntesDeSalir_data();
    void preguntaAntesDeSalir();
    void nombresConControles();
    void lineasLlanasSinTerminal();
    void tecladoConSalidaRedirigida();
    void transcripcion_data();
    void transcripcion();
};

// Words wrapped at the terminal's width: no row wider, no word cut unless it
// is wider than a row, a letter with its accents one column.
void TestConsola::filasDelAncho_data()
{
    QTest::addColumn<QString>("linea");
    QTest::addColumn<int>("columnas");
    QTest::addColumn<QStringList>("filas");

    // clang-format off
    QTest::newRow("cabe")             << "Coger ladrillo"              << 14 << QStringList{"Coger ladrillo"};
    QTest::newRow("entre palabras")   << "nunca imaginaste que aquel"  << 12 << QStringList{"nunca", "imaginaste", "que aquel"};
    QTest::newRow("palabra más ancha") << "los caracoles silvestres"   << 6  << QStringList{"los", "caraco", "les", "silves", "tres"};
    QTest::newRow("acentos combinados") << "e\u0301e\u0301e\u0301 sí" << 6  << QStringList{"e\u0301e\u0301e\u0301 sí"};
    QTest::newRow("fuera del plano básico") << "𝐀𝐀𝐀𝐀 ab" << 4 << QStringList{"𝐀𝐀𝐀𝐀", "ab"};
    QTest::newRow("sin ancho")        << "a b c"                       << 0  << QStringList{"a b c"};
    // clang-format on
}

void TestConsola::filasDelAncho()
{
    QFETCH(QString, linea);
    QFETCH(int, columnas);
    QFETCH(QStringList, filas);

    QBuffer entrada;
    QBuffer salida;
    salida.open(QIODevice::WriteOnly);
    texto::ConsolaSimple consola(entrada, salida, {false, true, columnas, 0});
    consola.escribir(linea);
    QCOMPARE(QString::fromUtf8(salida.data()), filas.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

// "[Más]" when the lines since the player last looked would fill the screen,
// one row kept for it; a key goes on, and is not taken for typing. Only a
// screen with a keyboard pauses.
void TestConsola::pausa_data()
{
    QTest::addColumn<bool>("teclado");
    QTest::addColumn<bool>("pantalla");
    QTest::addColumn<QList<int>>("antesDe");  // the lines each "[Más]" comes before

    // Four rows: three lines, then the pause; after a typed line, its row
    // stays in sight and two follow.
    QTest::newRow("terminal")      << true  << true  << QList<int>{3, 6, 9, 12};
    QTest::newRow("sin teclado")   << false << true  << QList<int>{};
    QTest::newRow("sin pantalla")  << true  << false << QList<int>{};
}

void TestConsola::pausa()
{
    QFETCH(bool, teclado);
    QFETCH(bool, pantalla);
    QFETCH(QList<int>, antesDe);

    QBuffer entrada;
    // A key for each pause before the typed line; had one been read as typing, the line would differ.
    entrada.setData(teclado && pantalla ? "abcmira\n" : "mira\n");
    entrada.open(QIODevice::ReadOnly);
    QBuffer salida;
    salida.open(QIODevice::WriteOnly);
    texto::ConsolaSimple consola(entrada, salida, {teclado, pantalla, 80, 4});
    for (int i = 0; i < 10; ++i)
        consola.escribir(QString::number(i));
    QCOMPARE(consola.leer(QStringLiteral("> ")), QString("mira"));
    for (int i = 10; i < 13; ++i)
        consola.escribir(QString::number(i));

    QList<int> pausas;
    const QStringList filas = QString::fromUtf8(salida.data()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &f : filas) {
        // "[Más]" is wiped off its row before the next line is written there.
        const QString mas = QString::fromUtf8(texto::mas);
        if (f.startsWith(mas)) {
            QCOMPARE(f.section(QLatin1Char('\r'), 2), f.section(QLatin1Char('\r'), 2).trimmed());
            QCOMPARE(f.section(QLatin1Char('\r'), 1, 1), QString(mas.size(), QLatin1Char(' ')));
            pausas << f.section(QLatin1Char('\r'), 2).toInt();
        }
    }
    QCOMPARE(pausas, antesDe);
}

// "salir" asks first, in a conversation too; only yes, or no answer at all,
// ends the game. At a keyboard the end of the input (Control-D) is "salir".
void TestConsola::preguntaAntesDeSalir_data()
{
    QTest::addColumn<bool>("teclado");
    QTest::addColumn<QStringList>("escrito");
    QTest::addColumn<int>("preguntas");   // how often the question was asked
    QTest::addColumn<bool>("siguio");     // the last line was answered

    // clang-format off
    QTest::newRow("no")                << false << QStringList{"salir", "n", "mira mechero"}    << 1 << true;
    QTest::newRow("sí")                << false << QStringList{"salir", "sí", "mira mechero"}   << 1 << false;
    QTest::newRow("en una conversación") << false << QStringList{"habla con el bicho", "salir", "no", "1"} << 1 << true;
    QTest::newRow("sin respuesta")     << false << QStringList{"mira mechero", "salir"}         << 1 << true;
    QTest::newRow("fin de un guion")   << false << QStringList{"mira mechero"}                  << 0 << true;
    QTest::newRow("control-d y no")    << true  << QStringList{"mira mechero"}                  << 1 << true;
    // clang-format on
}

void TestConsola::preguntaAntesDeSalir()
{
    QFETCH(bool, teclado);
    QFETCH(QStringList, escrito);
    QFETCH(int, preguntas);
    QFETCH(bool, siguio);

    Juego juego;
    juego.iniciar();
    juego.ponerPalabra(Palabra::pantalla, 2);
    QTemporaryDir dir;
    const QStringList dicho = jugarEnTexto(juego, {dir.path(), dir.filePath("partida")}, escrito, {teclado, false, 0, 0});
    QCOMPARE(dicho.count(preguntaSalir), preguntas);
    const QString ultima = escrito.last() == "1" ? QString::fromUtf8(charlaBicho()[0].titulo) : QStringLiteral("Mirar Mechero");
    QCOMPARE(dicho.contains(ultima), siguio);
}

// A saved item named with a terminal's control codes (retitle the window,
// ring, clear the screen) reaches the output as visible signs only.
void TestConsola::nombresConControles()
{
    QTemporaryDir dir;
    QVERIFY(QFile::copy(QDir(QStringLiteral(ZW_GRAFICOS)).filePath("1.jpg"), dir.filePath("1.jpg")));
    QFile f(dir.filePath("partida"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // 0x81 is no letter in Windows-1252: read as the control U+0081.
    f.write("1\r\n\"\x1b]0;x\x07\x1b[2J\x81\"\r\n1,0,0,0,0,0\r\n");
    f.close();

    Juego juego;
    const QStringList dicho = jugarEnTexto(juego, {dir.path(), dir.filePath("partida")}, {"cargar", "i"}, {true, true, 20, 0});
    QCOMPARE(juego.objetos().size(), 1);
    for (const QString &linea : dicho)
        for (const QChar c : linea)
            QVERIFY2(c.unicode() >= 0x20 && (c.unicode() < 0x7F || c.unicode() > 0x9F), qPrintable(linea));
    QVERIFY(dicho.join(QLatin1Char('\n')).contains(QStringLiteral("Llevas: ␛]0;x␇␛[2J\uFFFD.")));
}

// The program with its input and output redirected: no prompt, no escape
// codes whatever TERM says, and a NUL typed (alone or within a line) is
// nothing, neither the end of the line nor of the game.
void TestConsola::lineasLlanasSinTerminal()
{
    QTemporaryDir casa;
    QProcess juego;
    prepararPrograma(juego, casa, QStringLiteral("xterm-256color"));
    juego.start(QStringLiteral(ZW_PROGRAMA), {QStringLiteral("--texto")});
    juego.write(QByteArray("coge ladrillo\n\0\nmira mechero\nusa el me\0chero con el ladrillo\n", 62));
    juego.closeWriteChannel();
    QVERIFY(juego.waitForFinished(60000));
    QCOMPARE(juego.exitCode(), 0);
    const QByteArray dicho = juego.readAllStandardOutput();
    QVERIFY(!dicho.contains('\x1b'));
    QVERIFY(!dicho.contains("> "));
    const QStringList lineas = QString::fromUtf8(dicho).split(QLatin1Char('\n'));
    for (const char *eco : {"Coger ladrillo", "Mirar Mechero", "Usar Mechero con ladrillo"})
        QVERIFY2(lineas.contains(QString::fromUtf8(eco)), eco);
}

// The program typed at a keyboard (a pseudo-terminal) with its lines going to
// a pipe, as `zarrapio-world --texto | tee partida.txt`: the prompt and the
// editing stay at the keyboard, on the error output, the lines in the pipe are
// plain; Control-C drops the line typed and the game goes on; a failed load
// is told once; Control-D on an empty line asks before leaving.
void TestConsola::tecladoConSalidaRedirigida()
{
    const int maestro = posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(maestro >= 0);
    const auto cerrar = qScopeGuard([maestro] { ::close(maestro); });
    QVERIFY(grantpt(maestro) == 0 && unlockpt(maestro) == 0);
    const QString esclavo = QString::fromLocal8Bit(ptsname(maestro));

    QTemporaryDir casa;
    QProcess juego;
    prepararPrograma(juego, casa, QStringLiteral("xterm-256color"));
    juego.setStandardInputFile(esclavo);
    juego.setStandardErrorFile(esclavo);
    juego.start(QStringLiteral(ZW_PROGRAMA), {QStringLiteral("--texto")});
    QVERIFY(juego.waitForStarted());

    // A line is asked for (libedit has the terminal in its own mode, no longer
    // a line at a time): keys sent sooner would meet the terminal's line
    // discipline. What the keyboard's screen shows meanwhile is kept.
    QByteArray pantalla;
    const auto mirar = [&](int espera) {
        pollfd p{maestro, POLLIN, 0};
        char trozo[4096];
        while (poll(&p, 1, espera) > 0)
            if (const ssize_t n = ::read(maestro, trozo, sizeof trozo); n > 0)
                pantalla.append(trozo, n);
            else
                break;
    };
    const auto pidiendo = [&] {
        for (int i = 0; i < 200; ++i) {
            mirar(0);
            termios modo{};
            if (tcgetattr(maestro, &modo) == 0 && !(modo.c_lflag & ICANON))
                return true;
            mirar(100);
        }
        return false;
    };
    QByteArray dicho;
    const auto dice = [&](const QString &linea) {
        for (int i = 0; i < 200 && !dicho.contains(linea.toUtf8() + '\n'); ++i) {
            juego.waitForReadyRead(100);
            dicho += juego.readAllStandardOutput();
        }
        return dicho.contains(linea.toUtf8() + '\n');
    };
    const auto teclear = [maestro](const QByteArray &teclas) {
        return ::write(maestro, teclas.constData(), size_t(teclas.size())) == teclas.size();
    };
    QVERIFY(pidiendo());
    QVERIFY(teclear("coge el ladrillo\x03mira el mechero\r"));
    QVERIFY(dice(QStringLiteral("Mirar Mechero")));
    QVERIFY(pidiendo());
    QVERIFY(teclear("cargar\r"));
    QVERIFY(dice(QStringLiteral("No se puede cargar la partida porque no hay ninguna guardada o no se ha podido leer el fichero.")));
    QVERIFY(pidiendo());
    QVERIFY(teclear("\x04"));
    QVERIFY(dice(preguntaSalir));
    QVERIFY(pidiendo());
    QVERIFY(teclear("s\r"));
    QVERIFY(juego.waitForFinished(60000));
    QCOMPARE(juego.exitCode(), 0);
    mirar(0);
    dicho += juego.readAllStandardOutput();
    QVERIFY(!dicho.contains('\x1b'));
    QVERIFY(!dicho.contains("Coger ladrillo"));
    // The prompt and the typing were on the keyboard's screen.
    QVERIFY(pantalla.contains("> mira el mechero"));
    QVERIFY(!dicho.contains("> "));
    // A failed load is told in the game's lines only, not again on the error output.
    QVERIFY(!pantalla.contains("partida guardada"));
}

// "transcripción" copies the game to a file of the current folder, never
// one elsewhere or behind a link; said again, it stops.
void TestConsola::transcripcion_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<bool>("copia");

    QTest::newRow("de esta carpeta") << "partida.txt" << true;
    QTest::newRow("otra carpeta")    << "../fuera.txt" << false;
    QTest::newRow("oculto")          << ".partida" << false;
    QTest::newRow("enlace")          << "enlace.txt" << false;
}

void TestConsola::transcripcion()
{
    QFETCH(QString, nombre);
    QFETCH(bool, copia);

    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath("aqui")));
    QVERIFY(QFile::link(dir.filePath("destino"), dir.filePath("aqui/enlace.txt")));
    const QString antes = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.filePath("aqui")));
    Juego juego;
    const QStringList dicho = jugarEnTexto(juego, {dir.path(), dir.filePath("partida")},
                                           {"transcripción " + nombre, "mira el mechero", "transcripción", "", "coge el ladrillo"});
    QDir::setCurrent(antes);

    const QString ruta = QDir(dir.filePath("aqui")).absoluteFilePath(nombre);
    const QStringList copiado = QString::fromUtf8(contenido(ruta)).split(QLatin1Char('\n'));
    QCOMPARE(copiado.contains("> mira el mechero") && copiado.contains("Mirar Mechero"), copia);
    QVERIFY(!copiado.contains("Coger ladrillo"));
    QVERIFY(!QFile::exists(dir.filePath("destino")));
    QVERIFY(!QFile::exists(dir.filePath("fuera.txt")));
    QCOMPARE(dicho.contains(QStringLiteral("Se acabó la transcripción en %1.").arg(ruta)), copia);
}

QTEST_MAIN(TestConsola)
#include "test_consola.moc"
