// The game in a terminal: the words people type, the whole game from a script,
// and the saved game shared with the windows.
#include "apoyo.h"
#include "aplicacion.h"
#include "aventura_texto.h"
#include "completar.h"
#include "charlas.h"
#include "consola.h"
#include "escenas.h"
#include "final.h"
#include "frases.h"
#include "juego.h"
#include "objetos.h"
#include "presentacion.h"
#include "zonas.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace zw;
using namespace prueba;

class TestTexto : public QObject
{
    Q_OBJECT

private slots:
    void formasDePalabras_data();
    void formasDePalabras();
    void lecturaLineal_data();
    void lecturaLineal();
    void completarCaracteresEnteros_data();
    void completarCaracteresEnteros();
    void partidaEnteraDesdeUnGuion();
    void partidaCompartidaConLasVentanas();
    void numerosDeLasPreguntas();
    void cargaRechazada_data();
    void cargaRechazada();
};

// Each row sets a scene, replaces what is carried and types one or more lines; only the last
// line's answer is checked, so earlier lines can set up a repeat, an ambiguity or an open
// conversation.
void TestTexto::formasDePalabras_data()
{
    QTest::addColumn<int>("escena");
    QTest::addColumn<QStringList>("objetos");
    QTest::addColumn<QStringList>("escrito");  // the lines typed
    QTest::addColumn<QStringList>("dicho");    // the last one's first answer, then lines in order after it; none: the game is over

    const QStringList m{objeto::Mechero};
    const QStringList ap{objeto::Agua, objeto::Papel};
    const QString escena1 = nombreEscena(1);
    // The order is padded with spaces on the right up to texto::largoMaximo, so the row at the
    // limit and the row with one more '.' differ by a single character, and only the second may be
    // refused.
    const QString larga = QStringLiteral("mira ladrillo").leftJustified(texto::largoMaximo);
    using L = QStringList;
    // clang-format off
    QTest::newRow("mayúsculas y artículo")  << 1 << m << L{"COGE EL LADRILLO"}          << L{"Coger ladrillo"};
    QTest::newRow("dos cosas")              << 1 << m << L{"usar mechero con ladrillo"} << L{"Usar Mechero con ladrillo"};
    QTest::newRow("sin preposición")        << 1 << m << L{"usa el mechero el ladrillo"} << L{"Usar Mechero con ladrillo"};
    QTest::newRow("hablar con")             << 5 << m << L{"habla con el vividor"}      << L{"Hablar con Vividor"};
    QTest::newRow("charla con")             << 5 << m << L{"charla con el vividor"}     << L{"Hablar con Vividor"};
    QTest::newRow("mentir a")               << 7 << m << L{"miente al vagabundo"}       << L{"Mentir a Vagabundo"};
    QTest::newRow("da a")                   << 2 << ap << L{"da el agua al bicho"}      << L{"Usar Agua con Bicho"};
    QTest::newRow("dale")                   << 2 << ap << L{"dale el papel al bicho"}   << L{"Usar Papel con Bicho"};
    // The place's own name holds " a ", so the line splits at the first «a» after the thing given;
    // the expected echo keeps "Puerta a la Tierra" whole.
    QTest::newRow("dar, «a» en el nombre")  << 4 << ap << L{"dar el agua a la puerta a la tierra"} << L{"Usar Agua con Puerta a la Tierra"};
    QTest::newRow("examina")                << 1 << m << L{"examina el ladrillo"}       << L{"Mirar ladrillo"};
    QTest::newRow("x")                      << 1 << m << L{"x ladrillo"}                << L{"Mirar ladrillo"};
    QTest::newRow("ver")                    << 1 << m << L{"ver ladrillo"}              << L{"Mirar ladrillo"};
    QTest::newRow("lee")                    << 2 << ap << L{"lee el papel"}             << L{"Mirar Papel"};
    QTest::newRow("recoge")                 << 1 << m << L{"recoge el ladrillo"}        << L{"Coger ladrillo"};
    QTest::newRow("toma")                   << 1 << m << L{"toma ladrillo"}             << L{"Coger ladrillo"};
    QTest::newRow("pilla")                  << 1 << m << L{"pilla el ladrillo"}         << L{"Coger ladrillo"};
    QTest::newRow("l")                      << 1 << m << L{"l"}                         << L{escena1};
    QTest::newRow("x sola")                 << 1 << m << L{"x"}                         << L{escena1};
    QTest::newRow("g")                      << 1 << m << L{"mira el ladrillo", "g"}     << L{"Mirar ladrillo"};
    QTest::newRow("g sin nada antes")       << 1 << m << L{"g"}                         << L{"No hay nada que repetir."};
    // An empty expectation means the game must be over, its only answer being the question before
    // leaving, which the end of the input answers.
    QTest::newRow("q")                      << 1 << m << L{"q"}                         << L{};
    QTest::newRow("q en una conversación")  << 2 << m << L{"habla con el bicho", "q"}   << L{};
    QTest::newRow("sin acentos")            << 5 << m << L{"ir al taram-bar ramonin"}   << L{"Usar Taram-BAR Ramonín"};
    QTest::newRow("entra en")               << 5 << m << L{"entra en el bar"}           << L{"Usar Taram-BAR Ramonín"};
    QTest::newRow("vuelve a")               << 1 << m << L{"vuelve a la ciudad"}        << L{"Usar Ciudad"};
    QTest::newRow("sal por")                << 2 << m << L{"sal por la salida"}         << L{"Usar salida"};
    // "polvo" and "chicle" are only the start of the carried objects' names, yet each picks a
    // single object.
    QTest::newRow("principio de un nombre") << 3 << L{objeto::Mechero, objeto::PolvoDeLadrillo, objeto::ChicleMasticado}
                                            << L{"usa polvo con chicle"}                << L{"Usar Polvo de ladrillo con Chicle Masticado"};
    QTest::newRow("principio de una palabra") << 1 << m << L{"ve al callej"}             << L{"Usar Callejón"};
    // "tarjeta" is a whole name and also the start of "Tarjeta del director"; the whole name wins,
    // so no question is asked.
    QTest::newRow("nombre entero primero")  << 6 << L{objeto::Tarjeta, objeto::TarjetaDelDirector}
                                            << L{"mira la tarjeta"}                     << L{"Mirar Tarjeta"};
    // Two objects start with "chicle", so the answer asks which one, listing both names.
    QTest::newRow("ambiguo")                << 3 << L{objeto::Mechero, objeto::ChicleDeLadrillo}
                                            << L{"mira el chicle"}                      << L{"¿Cuál: Chicle Masticado o Chicle de ladrillo?"};
    QTest::newRow("ambiguo aclarado")       << 3 << L{objeto::Mechero, objeto::ChicleDeLadrillo}
                                            << L{"mira el chicle", "el de ladrillo"}    << L{"Mirar Chicle de ladrillo"};
    QTest::newRow("nada con ese nombre")    << 1 << m << L{"coge la escoba"}            << L{"No veo «escoba» por aquí."};
    QTest::newRow("verbo desconocido")      << 2 << m << L{"Baila con el bicho"}        << L{"No conozco el verbo «Baila»."};
    QTest::newRow("una cosa y sin orden")   << 2 << m << L{"bicho baila"}               << L{"No te entiendo. «ayuda» lista las órdenes."};
    QTest::newRow("lugar por su nombre")    << 1 << m << L{"callejon"}                  << L{"Usar Callejón"};
    QTest::newRow("ir a un lugar")          << 4 << m << L{"ve a la puerta"}            << L{"Usar Puerta a la Tierra"};
    QTest::newRow("ir a lo que no es lugar") << 1 << m << L{"ir al ladrillo"}           << L{"ladrillo no es un sitio al que ir."};
    QTest::newRow("usar a medias")          << 1 << m << L{"usa el mechero"}            << L{"Usar Mechero con ..."};
    QTest::newRow("usar en dos líneas")     << 1 << m << L{"usa el mechero", "ladrillo"} << L{"Usar Mechero con ladrillo"};
    // The place is typed first, but the echo puts the carried object first and the place after
    // "con".
    QTest::newRow("un lugar primero, al revés") << 3 << L{objeto::ChicleDeLadrillo} << L{"usa la alcantarilla con el chicle de ladrillo"}
                                            << L{"Usar Chicle de ladrillo con Alcantarilla"};
    // With two places, only the first is used and the other is told as left out, before the echo
    // of the first.
    QTest::newRow("dos lugares")            << 1 << m << L{"usa la puerta con el callejón"}
                                            << L{"Un sitio acaba la acción: Callejón se queda fuera.", "Usar puerta"};
    QTest::newRow("órdenes con puntos")     << 1 << m << L{"mira ladrillo. coge ladrillo."} << L{"Mirar ladrillo", "Coger ladrillo"};
    QTest::newRow("y luego, y después")     << 1 << m << L{"coge el ladrillo y luego mira el mechero y después ve a la ciudad"}
                                            << L{"Coger ladrillo", "Mirar Mechero", "Usar Ciudad"};
    QTest::newRow("línea en el límite")     << 1 << m << L{larga}                       << L{"Mirar ladrillo"};
    QTest::newRow("línea demasiado larga")  << 1 << m << L{larga + QLatin1Char('.')}    << L{"Esa línea es demasiado larga: escribe una orden más corta."};
    // clang-format on
}

void TestTexto::formasDePalabras()
{
    QFETCH(int, escena);
    QFETCH(QStringList, objetos);
    QFETCH(QStringList, escrito);
    QFETCH(QStringList, dicho);

    // A fresh text front end: the game is started, its carried objects become exactly the row's
    // list, and the scene is set by number before any line is typed.
    EnTexto t;
    t.juego.iniciar();
    t.juego.vaciarObjetos();
    t.juego.anexarObjetos(objetos);
    t.juego.ponerPalabra(Palabra::pantalla, qint16(escena));
    QStringList respuesta;
    // Only the answers to the last line are kept; the earlier ones only bring the game to the
    // state being checked.
    for (const QString &l : escrito)
        respuesta = t.atender(l);
    // No line expected: the game asked before leaving, and with the input
    // over it ended.
    QCOMPARE(t.aventura.terminada(), dicho.isEmpty());
    if (dicho.isEmpty()) {
        QCOMPARE(respuesta, QStringList{preguntaSalir});
        return;
    }
    QCOMPARE(respuesta.value(0), dicho.first());
    qsizetype donde = 0;
    for (const QString &d : dicho) {
        donde = respuesta.indexOf(d, donde);
        QVERIFY2(donde >= 0, qPrintable(d));
    }
}

// Reading a line costs steps in proportion to its length, whatever it holds:
// twice the line, twice the steps (the quadratic reading took four times).
void TestTexto::lecturaLineal_data()
{
    QTest::addColumn<QString>("principio");
    QTest::addColumn<QString>("tramo");  // repeated
    QTest::addColumn<QString>("final");

    QTest::newRow("usa y palabras cortas")  << "usa " << "ab " << "";
    QTest::newRow("dos nombres y rellenos") << "usa el mechero" << " de la" << " con ladrillo";
    QTest::newRow("da y muchas «a»")        << "da el mechero" << " a" << " ladrillo";
    QTest::newRow("marcas combinadas")      << "a" << "\u0301\u0300" << "";
    QTest::newRow("letras con acento")      << "mira " << "áñ" << "";
    QTest::newRow("órdenes sin fin")        << "" << "mira. y luego " << "";
}

void TestTexto::lecturaLineal()
{
    QFETCH(QString, principio);
    QFETCH(QString, tramo);
    QFETCH(QString, final);

    Juego juego;
    juego.iniciar();
    // What is in view is worked out once and shared by both measures, so only the length of the
    // line differs between them.
    const std::vector<texto::Cosa> vista = texto::enVista(juego);
    // Builds the line with the middle part repeated the given number of times, then counts the
    // reading steps taken to split it into orders and to interpret each one, as a difference of
    // the global counter.
    const auto pasos = [&](int veces) {
        const QString linea = principio + tramo.repeated(veces) + final;
        const qint64 antes = texto::pasosDeLectura();
        for (const QString &orden : texto::ordenes(linea))
            texto::entender(orden, vista);
        return texto::pasosDeLectura() - antes;
    };
    // 2000 and 4000 repetitions; linear reading gives about twice the steps. The bound of 9/4
    // leaves room for a fixed cost, while a quadratic reading would give about four times. For
    // example, uno = 10000 allows dos up to 22500.
    const qint64 uno = pasos(2000);
    const qint64 dos = pasos(4000);
    QVERIFY2(dos <= uno * 9 / 4, qPrintable(QStringLiteral("%1 pasos, luego %2").arg(uno).arg(dos)));
    // The longer line must never cost fewer steps than the shorter one.
    QVERIFY(dos >= uno);
}

// Tab takes back exactly the characters typed, a letter beyond the Basic
// Multilingual Plane (two UTF-16 units) counted as one, as the line editor counts.
void TestTexto::completarCaracteresEnteros_data()
{
    QTest::addColumn<QString>("antes");
    QTest::addColumn<QStringList>("nombres");
    QTest::addColumn<int>("borrar");
    QTest::addColumn<QString>("poner");

    // clang-format off
    QTest::newRow("ascii")            << "ir ca"        << QStringList{"Callejón"}     << 2 << "Callejón ";
    // "𝐀ca" is three characters but four UTF-16 units; three are taken back, as the line editor
    // counts them.
    QTest::newRow("fuera del plano")  << "ir 𝐀ca"       << QStringList{"𝐀cacia"}       << 3 << "𝐀cacia ";
    // Both names start with "𝐀𝐁"; only the single typed "𝐀" is replaced by that common part, with
    // no space after it, since no name is yet chosen.
    QTest::newRow("prefijo común")    << "mira 𝐀"       << QStringList{"𝐀𝐁x", "𝐀𝐁y"}  << 1 << "𝐀𝐁";
    // No name starts with "𝐀ca", so nothing is taken back and nothing is written.
    QTest::newRow("nada que poner")   << "ir 𝐀ca"       << QStringList{"Calle", "Callejón"} << 0 << "";
    // With no names, the first word of the line completes from the orders; all six typed
    // characters are replaced by the whole word and a space.
    QTest::newRow("una orden")        << "transc"       << QStringList{}               << 6 << "transcripción ";
    // clang-format on
}

void TestTexto::completarCaracteresEnteros()
{
    QFETCH(QString, antes);
    QFETCH(QStringList, nombres);
    QFETCH(int, borrar);
    QFETCH(QString, poner);

    // The text before the cursor, the names that can be completed and the words that can begin a
    // line go in; what comes back says how many characters to delete and what to write in their
    // place.
    const texto::Completado c = texto::completar(antes, nombres, texto::primerasPalabras());
    QCOMPARE(c.borrar, borrar);
    QCOMPARE(c.poner, poner);
}

// The whole game typed into the program itself as a new player would type it,
// its input and output redirected, with no display at all: the story first,
// each order echoed as the windows build it and answered by the interpreter,
// the conversations asked, the ending's texts last.
void TestTexto::partidaEnteraDesdeUnGuion()
{
    // Steps that pick a question expect its title and answer instead of an echo. Pointers are
    // taken into each conversation's list: the bicho's second question and its last, the
    // camarero's second and its last.
    const Pregunta *salgo = &charlaBicho()[1];
    const Pregunta *adios = &charlaBicho().back();
    const Pregunta *baila = &charlaCamarero()[1];
    const Pregunta *largo = &charlaCamarero().back();
    // clang-format off
    const QList<Paso> guion = {
        {"examina el ladrillo",                    "Mirar ladrillo"},
        {"g",                                      "Mirar ladrillo"},
        {"entra en el callejón",                   "Usar Callejón"},
        {"charla con el vigilante",                "Hablar con Vigilante"},
        {"sal a la calle",                         "Usar Calle"},
        {"recoge el ladrillo. vuelve a la ciudad", "Coger ladrillo"},
        {nullptr,                                  "Usar Ciudad"},
        {"toma el chicle",                         "Coger Chicle Masticado"},
        {"usa polvo con chicle",                   "Usar Polvo de ladrillo con Chicle Masticado"},
        {"usa la alcantarilla con el chicle de ladrillo", "Usar Chicle de ladrillo con Alcantarilla"},
        {"ve a la calle",                          "Usar Calle"},
        {"entra por la puerta",                    "Usar puerta"},
        {"dale el chicle al camarero",             "Usar Chicle sabor mierda con Camarero"},
        {"charla con el bicho",                    "Hablar con Bicho"},
        {"2",                                      nullptr, salgo},
        {"adios",                                  nullptr, adios},
        {"da el agua al bicho",                    "Usar Agua con Bicho"},
        {"x papel",                                "Mirar Papel"},
        {"dale el papel al bicho",                 "Usar Papel con Bicho"},
        {"charla con el bicho",                    "Hablar con Bicho"},
        {"sal por la salida",                      "Usar salida"},
        {"ve a las calles",                        "Usar Calles"},
        {"charla con el vividor",                  "Hablar con Vividor"},
        {"entra en el bar",                        "Usar Taram-BAR Ramonín"},
        {"da la tarjeta al bailaor",               "Usar Tarjeta con Bailaor"},
        {"dale el papel firmado al deprimido",     "Usar Papel Firmado con Deprimido"},
        {"charla con el camarero",                 "Hablar con Camarero"},
        {"quien es esa cosa",                      nullptr, baila},
        {"4",                                      nullptr, largo},
        {"sal",                                    "Usar Salida"},
        {"da la tarjeta del director al vividor",  "Usar Tarjeta del director con Vividor"},
        {"entra en el disco-pub",                  "Usar Disco-Pub"},
        {"vuelve a la ciudad",                     "Usar Ciudad"},
        {"ve al rinconcito",                       "Usar Rinconcito"},
        {"pilla el agujero",                       "Coger Agujero"},
        {"vuelve a la ciudad. ve a la calle y luego entra en el callejón", "Usar Ciudad"},
        {nullptr,                                  "Usar Calle"},
        {nullptr,                                  "Usar Callejón"},
        {"charla con el vigilante",                "Hablar con Vigilante"},
    };
    // clang-format on

    QTemporaryDir casa;
    QProcess juego;
    prepararPrograma(juego, casa);
    juego.start(QStringLiteral(ZW_PROGRAMA), {QStringLiteral("--texto")});
    QStringList escrito;
    // Steps with no typed text stand for a further order on the line before, such as a second
    // order after a '.', so they add an expected echo but no line of input.
    for (const Paso &p : guion)
        if (p.escrito)
            escrito << QString::fromUtf8(p.escrito);
    // Every line is sent at once, each ending in '\n'; closing the channel gives the program the
    // end of its input, and with it the end of the game.
    juego.write((escrito.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    juego.closeWriteChannel();
    QVERIFY(juego.waitForFinished(60000));
    QCOMPARE(juego.exitStatus(), QProcess::NormalExit);
    QCOMPARE(juego.exitCode(), 0);
    const QStringList salida = QString::fromUtf8(juego.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);

    const Presentacion titulo;
    // The first two lines are the title window's caption and the text of its label "Label4", taken
    // from a Presentacion built here.
    QCOMPARE(salida.mid(0, 2), (QStringList{titulo.windowTitle(), titulo.findChild<QLabel *>("Label4")->text()}));

    // Each answer as the interpreter gives it to the same line, then the new
    // scene or what is carried, when they changed.
    Juego espejo;
    // A second game is given each echo as its action, so the expected results come from the game
    // itself rather than from text copied into the test.
    espejo.iniciar();
    QCOMPARE(salida.mid(3, 4), escena(espejo));
    qsizetype donde = 7;
    for (const Paso &p : guion) {
        QStringList esperado;
        // A question expects its title and its answer; an empty answer ends the conversation, so
        // the scene is shown again.
        if (p.pregunta) {
            esperado << QString::fromUtf8(p.pregunta->titulo) << p.pregunta->respuesta;
            if (p.pregunta->respuesta.isEmpty())
                esperado << escena(espejo);
        } else {
            // The scene and the carried objects are taken before the action, so that only a change
            // in them adds the new scene or the new list of what is carried.
            const int antes = espejo.pantalla();
            const QStringList llevaba = espejo.objetos();
            espejo.vaciarResultado();
            espejo.ponerAcciones(QString::fromUtf8(p.eco));
            espejo.ejecutarAccion();
            esperado << QString::fromUtf8(p.eco) << espejo.resultado();
            if (espejo.pantalla() != antes)
                esperado << escena(espejo);
            else if (espejo.objetos() != llevaba)
                esperado << llevas(espejo);
        }
        // Each step's block is searched from where the last one ended, so the steps must appear in
        // order, and then the whole block is compared line by line.
        donde = salida.indexOf(esperado.first(), donde);
        QVERIFY2(donde >= 0, p.eco ? p.eco : p.escrito);
        QCOMPARE(salida.mid(donde, esperado.size()), esperado);
        donde += esperado.size();
    }
    const QStringList final = etiquetas(Final());
    // Everything after the last step must be exactly the ending's texts, with nothing after them.
    QCOMPARE(salida.mid(donde), final);
}

// A game saved in the terminal loads in the windows, and one saved there loads
// here, each saved again with the very same bytes. Before any line was played
// or a game loaded, saving over a saved game asks first.
void TestTexto::partidaCompartidaConLasVentanas()
{
    QTemporaryDir dir;
    // Every scene's picture is copied, since loading a game checks that its scene's picture
    // exists.
    for (int n = 1; n <= ultimaEscena; ++n) {
        const QString f = QStringLiteral("%1.jpg").arg(n);
        QVERIFY(QFile::copy(QDir(QStringLiteral(ZW_GRAFICOS)).filePath(f), dir.filePath(f)));
    }
    // Kept apart from the pictures, as once installed: its folder made by the first save.
    const carpetas::Carpetas carpetas{dir.path(), dir.filePath("datos/zarrapio-world/partida")};

    Juego enTexto;
    // After taking the brick and going to the city, saving is the last line and must end with the
    // confirmation.
    const QStringList dicho = jugarEnTexto(enTexto, carpetas, {"coge el ladrillo", "ve a la ciudad", "guardar"});
    QCOMPARE(dicho.last(), "Partida guardada.");
    const QByteArray deTexto = contenido(carpetas.partida);

    QByteArray deVentanas;
    {
        // The windowed application lives only within these braces, so it is destroyed before the
        // text game plays again on the same files.
        Aplicacion app(carpetas.graficos, carpetas.partida);
        app.arrancar();
        const auto menu = [&app](const char *accion) {
            app.presentacion()->findChild<QAction *>(QString::fromLatin1(accion))->trigger();
        };
        menu("cargarpartida");
        QCOMPARE(app.juego().objetos(), enTexto.objetos());
        QCOMPARE(app.juego().estado(), enTexto.estado());
        // The text's save is removed so that the bytes then compared are only those the windows
        // have just written.
        QVERIFY(QFile::remove(carpetas.partida));
        menu("guardarpartida");
        QCOMPARE(contenido(carpetas.partida), deTexto);

        // On in the windows: the gum picked up.
        app.juego().ponerAcciones("Coger Chicle Masticado");
        app.juego().ejecutarAccion();
        // The mechero, the brick dust left after taking the brick, and now the gum: three objects.
        QCOMPARE(app.juego().objetos().size(), 3);
        menu("guardarpartida");
        deVentanas = contenido(carpetas.partida);
    }

    Juego deNuevo;
    // The first save comes before any play or load, so it asks and "no" keeps the file; the load
    // then brings in the windows' game, and the second save writes it without asking.
    const QStringList respuesta = jugarEnTexto(deNuevo, carpetas, {"guardar", "no", "cargar", "guardar"});
    QVERIFY(respuesta.contains("Ya hay una partida guardada. ¿Quieres sustituirla por una partida nueva?"));
    QCOMPARE(deNuevo.objetos().size(), 3);
    QCOMPARE(contenido(carpetas.partida), deVentanas);
}

// The number beside each question of a conversation picks that question.
void TestTexto::numerosDeLasPreguntas()
{
    // The bicho is talked to in scene 2 and the camarero in scene 6.
    for (const char *con : {"bicho", "camarero"}) {
        EnTexto t;
        t.juego.iniciar();
        t.juego.ponerPalabra(Palabra::pantalla, qint16(qstrcmp(con, "bicho") == 0 ? 2 : 6));
        // "N. title" lines, as listed.
        QList<std::pair<QString, QString>> listadas;
        // Only lines of the form "N. title" with a positive number before the first ". " are taken
        // as listed questions.
        for (const QString &l : t.atender(QStringLiteral("habla con el %1").arg(QLatin1String(con))))
            if (const qsizetype punto = l.indexOf(QStringLiteral(". ")); punto > 0 && l.left(punto).toInt() > 0)
                listadas.append({l.left(punto), l.mid(punto + 2)});
        // Each question of the conversation must be listed, no more and no fewer.
        QCOMPARE(listadas.size(), qsizetype(qstrcmp(con, "bicho") == 0 ? charlaBicho().size() : charlaCamarero().size()));
        // The last one ends the conversation, so it is asked last.
        for (const auto &[numero, titulo] : listadas)
            QCOMPARE(t.atender(numero).value(0), titulo);
    }
}

// A load that cannot be made is told once, in the player's lines: the
// design's sentence, then the file and why; the game goes on unchanged.
void TestTexto::cargaRechazada_data()
{
    QTest::addColumn<QByteArray>("guardada");  // empty: no saved game
    QTest::addColumn<QString>("fichero");
    QTest::addColumn<QString>("porque");

    // With no file written, the reason names the missing save file itself.
    QTest::newRow("ninguna guardada") << QByteArray() << "partida" << "no hay ninguna partida guardada.";
    // The save names scene 9, whose picture is not among the seven copied, so the load fails on
    // that picture.
    QTest::newRow("escena sin dibujo") << QByteArray("1\r\n\"Mechero\"\r\n9,0,0,0,0,0\r\n") << "9.jpg" << "no existe";
}

void TestTexto::cargaRechazada()
{
    QFETCH(QByteArray, guardada);
    QFETCH(QString, fichero);
    QFETCH(QString, porque);

    QTemporaryDir dir;
    for (int n = 1; n <= 7; ++n) {
        const QString f = QStringLiteral("%1.jpg").arg(n);
        QVERIFY(QFile::copy(QDir(QStringLiteral(ZW_GRAFICOS)).filePath(f), dir.filePath(f)));
    }
    // An empty row writes no file, so there is no save at all.
    if (!guardada.isEmpty()) {
        QFile f(dir.filePath("partida"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(guardada);
    }
    Juego juego;
    // The brick is taken before loading, so a failed load can be seen to leave that change in
    // place.
    const QStringList dicho = jugarEnTexto(juego, {dir.path(), dir.filePath("partida")}, {"coge el ladrillo", "cargar"});
    const qsizetype donde = dicho.indexOf(
        "No se puede cargar la partida porque no hay ninguna guardada o no se ha podido leer el fichero.");
    // The sentence must come after at least one earlier line, and exactly one line must follow it:
    // the file's path and the reason, joined by ": ".
    QVERIFY(donde > 0);
    QCOMPARE(dicho.mid(donde + 1), QStringList{QStringLiteral("%1: %2").arg(dir.filePath(fichero), porque)});
    // Still scene 1, carrying what the first line left: the mechero and the brick dust.
    QCOMPARE(juego.pantalla(), 1);
    QCOMPARE(juego.objetos(), (QStringList{objeto::Mechero, objeto::PolvoDeLadrillo}));
}

// Qt Test's main runs every private slot; each _data slot feeds its rows to the test of the same
// name.
QTEST_MAIN(TestTexto)
#include "test_texto.moc"
