// The game state, the inventory routines and the refusal.
#include "escenas.h"
#include "ficheros.h"
#include "juego.h"
#include "objetos.h"
#include "texto.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace zw;

// Checks the game state as a newly made Juego sees it, how held objects are added and removed by
// name regardless of case, the refusal reply, scene changes and how scene pictures are named and
// found on disk.
class TestJuego : public QObject
{
    Q_OBJECT

private slots:
    void partidaNueva()
    {
        Juego juego;
        juego.ponerPalabra(Palabra::pantalla, 1);   // what the title window sets at start
        // The five flags are summed and expected to be 0, so a fresh start leaves each of them
        // unset; only the scene set beforehand survives.
        juego.iniciar();
        QCOMPARE(juego.objetos(), QStringList{objeto::Mechero});
        QCOMPARE(juego.estado()[Palabra::pantalla], 1);
        QCOMPARE(juego.estado()[Palabra::ladrill] + juego.estado()[Palabra::nohables] + juego.estado()[Palabra::tarjetas]
                     + juego.estado()[Palabra::dinero] + juego.estado()[Palabra::yano], 0);
        QVERIFY(juego.linea().admitecon);
        QCOMPARE(juego.linea().faltanobjetos, 0);
        QVERIFY(juego.acciones().isEmpty());
        QVERIFY(juego.resultado().isEmpty());
    }

    // A second iniciar is a no-op: the scene set between the two calls stays at 4 and the lighter
    // is not given twice.
    void iniciarSoloUnaVez()
    {
        Juego juego;
        juego.iniciar();
        juego.ponerPalabra(Palabra::pantalla, 4);
        juego.iniciar();
        QCOMPARE(juego.estado()[Palabra::pantalla], 4);
        QCOMPARE(juego.objetos().size(), 1);
    }

    void sinMecheroSiYaHayObjetos()
    {
        Juego juego;
        // The lighter is handed out only to an empty inventory; one object already held is all
        // that remains after starting.
        juego.anexarObjeto(objeto::Papel);
        juego.iniciar();
        QCOMPARE(juego.objetos(), QStringList{objeto::Papel});
    }

    // Rows cover accented vowels, ü and ñ, which a plain ASCII uppercase would leave lowercase.
    void mayusculasEspanolas_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mayus");
        QTest::newRow("dólares") << "50 Zarra-Dólares del vividor" << "50 ZARRA-DÓLARES DEL VIVIDOR";
        QTest::newRow("ñ y tilde") << "Taram-BAR Ramonín, coño" << "TARAM-BAR RAMONÍN, COÑO";
        QTest::newRow("todas") << "áéíóúüñ" << "ÁÉÍÓÚÜÑ";
    }
    void mayusculasEspanolas()
    {
        QFETCH(QString, texto);
        QFETCH(QString, mayus);
        QCOMPARE(mayusculas(texto), mayus);
    }

    void agregarRechazaRepetidoSinCaso()
    {
        Juego juego;
        juego.anexarObjeto(objeto::Mechero);
        juego.anexarObjeto(objeto::Papel);
        juego.responder({"línea del que llama", "otra"});
        // "PAPEL" matches the held "Papel" regardless of case, so nothing is added and the two
        // earlier reply lines are replaced by the single refusal line.
        juego.agregarObjeto("PAPEL");
        QCOMPARE(juego.objetos(), (QStringList{objeto::Mechero, objeto::Papel}));
        QCOMPARE(juego.resultado(), QStringList{"Ya tengo de eso"});

        // The constant's name differs from this spelling only in case, so the second call is
        // refused and the held entry keeps the spelling it was added with, leaving three objects.
        juego.agregarObjeto("50 ZARRA-DÓLARES DEL VIVIDOR");
        juego.agregarObjeto(objeto::DolaresDelVividor);
        QCOMPARE(juego.objetos().last(), "50 ZARRA-DÓLARES DEL VIVIDOR");
        QCOMPARE(juego.objetos().size(), 3);
    }

    void agregarNuevoAlFinalSinTocarRespuestas()
    {
        Juego juego;
        juego.anexarObjeto(objeto::Mechero);
        juego.responder({"hola"});
        // The spy is made after responder so it counts only the signal from the add; a new object
        // goes to the end, leaves the replies alone and is announced as a one-element list.
        QSignalSpy anexado(&juego, &Juego::objetosAnexados);
        juego.agregarObjeto(objeto::Papel);
        QCOMPARE(juego.objetos(), (QStringList{objeto::Mechero, objeto::Papel}));
        QCOMPARE(juego.resultado(), QStringList{"hola"});
        QCOMPARE(anexado.size(), 1);
        QCOMPARE(anexado.at(0).at(0).toStringList(), QStringList{objeto::Papel});
    }

    void quitarSoloElPrimero()
    {
        Juego juego;
        for (const char *o : {objeto::Mechero, objeto::Agua, objeto::Papel, "agua"})
            juego.anexarObjeto(o);
        QSignalSpy quitado(&juego, &Juego::objetoQuitado);
        // Both "Agua" entries match regardless of case, but only the first, at index 1, is removed
        // and reported; the later "agua" stays.
        juego.quitarObjeto("AGUA");
        QCOMPARE(juego.objetos(), (QStringList{objeto::Mechero, objeto::Papel, "agua"}));
        QCOMPARE(quitado.size(), 1);
        QCOMPARE(quitado.at(0).at(0).toInt(), 1);

        juego.quitarObjeto(objeto::Tarjeta); // not held: nothing happens
        QCOMPARE(juego.objetos().size(), 3);
        QCOMPARE(quitado.size(), 1);
    }

    void quitarComparaNombresEnteros()
    {
        Juego juego;
        juego.anexarObjeto(objeto::TarjetaDelDirector);
        // A name that is only the start of a held one is no match, so nothing is removed.
        juego.quitarObjeto("TARJETA");
        QCOMPARE(juego.objetos(), QStringList{objeto::TarjetaDelDirector});
    }

    void rechazoUnaLineaDeLasCinco()
    {
        Juego juego;
        QCOMPARE(rechazos().size(), 5);
        // Fifty rounds let any of the five refusal lines turn up; each time the three replies give
        // way to exactly one line from rechazos().
        for (int i = 0; i < 50; ++i) {
            juego.responder({"a", "b", "c"});
            juego.rechazarAccion();
            QCOMPARE(juego.resultado().size(), 1);
            QVERIFY2(rechazos().contains(juego.resultado().first()), qPrintable(juego.resultado().first()));
        }
    }

    // Moving to a scene empties the replies and reports the scene, already the
    // current one, so the screen can show its picture.
    void irAEscenaVaciaYAvisa()
    {
        Juego juego;
        int escenaAlAvisar = 0;
        // Connected before the spy, this slot reads the scene at the moment of emission, proving
        // the scene is already stored when escenaCambiada fires.
        QObject::connect(&juego, &Juego::escenaCambiada, &juego, [&] { escenaAlAvisar = juego.pantalla(); });
        QSignalSpy cambiada(&juego, &Juego::escenaCambiada);
        juego.responder({"algo"});
        juego.irAEscena(4);
        QCOMPARE(juego.estado()[Palabra::pantalla], 4);
        QVERIFY(juego.resultado().isEmpty());
        QCOMPARE(cambiada.size(), 1);
        QCOMPARE(cambiada.at(0).at(0).toInt(), 4);
        // Scene 4's picture is the only one with an upper-case extension in the expected list.
        QCOMPARE(ficheroEscena(cambiada.at(0).at(0).toInt()), QStringLiteral("4.JPG"));
        QCOMPARE(escenaAlAvisar, 4);
    }

    void ficherosDeEscenas()
    {
        // As the rules name them; any other number (a damaged saved game) by its last character.
        QStringList nombres;
        // Worked cases: 12 ends in 2 and gives "2.jpg", -3 gives "3.jpg", -32768 ends in 8 and
        // gives "8.jpg".
        for (int n : {0, 1, 2, 3, 4, 5, 6, 7, 8, 12, -3, -32768})
            nombres << ficheroEscena(n);
        QCOMPARE(nombres, (QStringList{"0.jpg", "1.jpg", "2.jpg", "3.jpg", "4.JPG", "5.jpg", "6.jpg", "7.jpg", "8.jpg",
                                       "2.jpg", "3.jpg", "8.jpg"}));
    }

    void buscarFicheroSinCaso()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        for (const char *f : {"4.jpg", "1.JPG"}) {
            QFile fichero(dir.filePath(f));
            QVERIFY(fichero.open(QIODevice::WriteOnly));
        }
        // The lookup ignores case in both directions and returns the name as it is on disk.
        QCOMPARE(QFileInfo(ficheros::buscar(dir.path(), "4.JPG")).fileName(), "4.jpg");
        QCOMPARE(QFileInfo(ficheros::buscar(dir.path(), "4.jpg")).fileName(), "4.jpg");
        QCOMPARE(QFileInfo(ficheros::buscar(dir.path(), "1.jpg")).fileName(), "1.JPG");
        // A missing file, an empty name, a name climbing out with "../" and a folder that does not
        // exist all give an empty path.
        QVERIFY(ficheros::buscar(dir.path(), "2.jpg").isEmpty());
        QVERIFY(ficheros::buscar(dir.path(), "").isEmpty());
        QVERIFY(ficheros::buscar(dir.path(), "../4.jpg").isEmpty());
        QVERIFY(ficheros::buscar(dir.filePath("no-existe"), "4.jpg").isEmpty());
        // Whatever stands under the name is found, for its reader to refuse with the reason.
        QVERIFY(QDir(dir.path()).mkdir("3.JPG"));
        QCOMPARE(QFileInfo(ficheros::buscar(dir.path(), "3.jpg")).fileName(), "3.JPG");
    }
};

QTEST_GUILESS_MAIN(TestJuego)
#include "test_juego.moc"
