// The whole chain of trades, from a new game to the door to Earth, played with
// lines the action-line builder can make from the inventory and the hotspots.
#include "apoyo.h"

#include "zonas.h"

#include <QSignalSpy>
#include <QTest>

using namespace prueba;

namespace {

// One step of the walkthrough: an action line and everything the game must show right after it.
// The fields are folded into a single summary string, so a mismatch prints the whole step at once.
struct Paso {
    const char *linea;
    int pantalla;          // after the line
    // Counted after vaciarResultado has emptied the list, so a step that only changes scene
    // expects 0.
    int lineas;            // reply lines after the line
    QStringList objetos;   // the inventory after the line, in order
    // Written as "name=value" pairs in the order ladrill, nohables, tarjetas, dinero, yano, joined
    // by single spaces, which is the form palabras() builds; an empty string means all five are 0.
    const char *palabras;  // the progress words that are not 0, besides pantalla
    // Several events from one line would appear here joined by spaces, in the order their signals
    // fired. Picture names must match exactly, capitals included, as in "4.JPG".
    const char *ademas;    // the picture asked for or the window opened; "" for neither
};

// The lighter is the only item of a new game and stays first in every row, because the inventory
// is compared in order as well as by content.
const QString m = QStringLiteral("Mechero");
const QString polvo = QStringLiteral("Polvo de ladrillo");
const QString firmado = QStringLiteral("Papel Firmado");
const QString director = QStringLiteral("Tarjeta del director");
// The three notes differ only in their owner, and the tramp's is capitalised; each row must match
// the inventory entry character for character.
const QString deprimido = QStringLiteral("50 Zarra-Dólares del deprimido");
const QString vividor = QStringLiteral("50 Zarra-Dólares del vividor");
const QString vagabundo = QStringLiteral("50 Zarra-Dólares del Vagabundo");

// Thirty-five steps played on one game, so each row's expectations rest on every row before it.
// Repeated lines check the branch for a thing already done, with one reply and no change: the
// second "Coger ladrillo", "Hablar con Bicho", "Hablar con Vividor" and "Coger Agujero". dinero
// climbs to 1, 2 and 3 with the deprimido, the vividor and the hole. Only the last "Hablar con
// Vigilante" ends the game; the first one, at dinero 0, gives two reply lines.
const QList<Paso> camino = {
    {"Usar Callejón",                            4,  0, {m},                                  "",                   "4.JPG"},
    {"Hablar con Vigilante",                     4,  2, {m},                                  "",                   ""},
    {"Usar Calle",                               1,  0, {m},                                  "",                   "1.jpg"},
    {"Coger ladrillo",                           1,  2, {m, polvo},                           "ladrill=1",          ""},
    {"Coger ladrillo",                           1,  1, {m, polvo},                           "ladrill=1",          ""},
    {"Usar Ciudad",                              3,  0, {m, polvo},                           "ladrill=1",          "3.jpg"},
    {"Coger Chicle Masticado",                   3,  2, {m, polvo, "Chicle Masticado"},       "ladrill=1",          ""},
    {"Usar Polvo de ladrillo con Chicle Masticado",
                                                 3,  1, {m, "Chicle de ladrillo"},            "ladrill=1",          ""},
    {"Usar Chicle de ladrillo con Alcantarilla", 3,  1, {m, "Chicle sabor mierda"},           "ladrill=1",          ""},
    {"Usar Calle",                               1,  0, {m, "Chicle sabor mierda"},           "ladrill=1",          "1.jpg"},
    {"Usar puerta",                              2,  0, {m, "Chicle sabor mierda"},           "ladrill=1",          "2.jpg"},
    {"Usar Chicle sabor mierda con Camarero",    2,  3, {m, "Agua"},                          "ladrill=1",          ""},
    {"Hablar con Bicho",                         2,  0, {m, "Agua"},                          "ladrill=1",          "charrar1"},
    {"Usar Agua con Bicho",                      2,  5, {m, "Papel"},                         "ladrill=1 nohables=1", ""},
    {"Usar Papel con Bicho",                     2,  2, {m, firmado},                         "ladrill=1 nohables=1", ""},
    {"Hablar con Bicho",                         2,  1, {m, firmado},                         "ladrill=1 nohables=1", ""},
    {"Usar salida",                              1,  0, {m, firmado},                         "ladrill=1 nohables=1", "1.jpg"},
    {"Usar Calles",                              5,  0, {m, firmado},                         "ladrill=1 nohables=1", "5.jpg"},
    {"Hablar con Vividor",                       5, 13, {m, firmado, "Tarjeta"},              "ladrill=1 nohables=1 tarjetas=1", ""},
    {"Hablar con Vividor",                       5,  1, {m, firmado, "Tarjeta"},              "ladrill=1 nohables=1 tarjetas=1", ""},
    {"Usar Taram-BAR Ramonín",                   6,  0, {m, firmado, "Tarjeta"},              "ladrill=1 nohables=1 tarjetas=1", "6.jpg"},
    {"Usar Tarjeta con Bailaor",                 6,  9, {m, firmado, director},               "ladrill=1 nohables=1 tarjetas=1", ""},
    {"Usar Papel Firmado con Deprimido",         6,  9, {m, director, deprimido},             "ladrill=1 nohables=1 tarjetas=1 dinero=1", ""},
    {"Hablar con Camarero",                      6,  0, {m, director, deprimido},             "ladrill=1 nohables=1 tarjetas=1 dinero=1", "Camarero"},
    {"Usar Salida",                              5,  0, {m, director, deprimido},             "ladrill=1 nohables=1 tarjetas=1 dinero=1", "5.jpg"},
    {"Usar Tarjeta del director con Vividor",    5,  8, {m, deprimido, vividor},              "ladrill=1 nohables=1 tarjetas=1 dinero=2", ""},
    {"Usar Disco-Pub",                           1,  0, {m, deprimido, vividor},              "ladrill=1 nohables=1 tarjetas=1 dinero=2", "1.jpg"},
    {"Usar Ciudad",                              3,  0, {m, deprimido, vividor},              "ladrill=1 nohables=1 tarjetas=1 dinero=2", "3.jpg"},
    {"Usar Rinconcito",                          7,  0, {m, deprimido, vividor},              "ladrill=1 nohables=1 tarjetas=1 dinero=2", "7.jpg"},
    {"Coger Agujero",                            7,  7, {m, deprimido, vividor, vagabundo},   "ladrill=1 nohables=1 tarjetas=1 dinero=3 yano=1", ""},
    {"Coger Agujero",                            7,  1, {m, deprimido, vividor, vagabundo},   "ladrill=1 nohables=1 tarjetas=1 dinero=3 yano=1", ""},
    {"Usar Ciudad",                              3,  0, {m, deprimido, vividor, vagabundo},   "ladrill=1 nohables=1 tarjetas=1 dinero=3 yano=1", "3.jpg"},
    {"Usar Calle",                               1,  0, {m, deprimido, vividor, vagabundo},   "ladrill=1 nohables=1 tarjetas=1 dinero=3 yano=1", "1.jpg"},
    {"Usar Callejón",                            4,  0, {m, deprimido, vividor, vagabundo},   "ladrill=1 nohables=1 tarjetas=1 dinero=3 yano=1", "4.JPG"},
    {"Hablar con Vigilante",                     4,  0, {m, deprimido, vividor, vagabundo},   "ladrill=1 nohables=1 tarjetas=1 dinero=3 yano=1", "Final"},
};

// Folds the five progress words into the Paso::palabras form, leaving out pantalla because it is
// compared on its own. With ladrill 1 and dinero 2 the result is "ladrill=1 dinero=2".
QString palabras(const zw::Estado &e)
{
    QStringList puestas;
    // Words at 0 are skipped, so a new game gives the empty string.
    const auto poner = [&puestas](const char *nombre, int valor) {
        if (valor != 0)
            puestas << QStringLiteral("%1=%2").arg(QLatin1String(nombre)).arg(valor);
    };
    // The order of these calls fixes the order in the string, and it must match the order in which
    // the camino rows are written.
    poner("ladrill", e[zw::Palabra::ladrill]);
    poner("nohables", e[zw::Palabra::nohables]);
    poner("tarjetas", e[zw::Palabra::tarjetas]);
    poner("dinero", e[zw::Palabra::dinero]);
    poner("yano", e[zw::Palabra::yano]);
    return puestas.join(QLatin1Char(' '));
}

// One string for a whole step, built the same way from the game and from the row, so QCOMPARE
// shows both sides in full and names the line that failed.
QString resumen(const QString &linea, int pantalla, qsizetype lineas, const QStringList &objetos,
                const QString &palabras, const QString &ademas)
{
    return QStringLiteral("%1 -> pantalla %2, %3 líneas, [%4] {%5} %6")
        .arg(linea).arg(pantalla).arg(lineas).arg(objetos.join(QStringLiteral(", ")), palabras, ademas);
}

// True when scene `escena` has a hotspot named exactly `nombre`; with soloLugares, only hotspots
// of type Lugar count. The stored name is UTF-8 and is converted, so accented names such as
// "Callejón" compare equal.
bool esZona(int escena, const QString &nombre, bool soloLugares)
{
    for (const zw::Zona &z : zw::zonas())
        if (z.escena == escena && QString::fromUtf8(z.nombre) == nombre && (!soloLugares || z.tipo == zw::Tipo::Lugar))
            return true;
    return false;
}

// Could the verbs, the inventory and the hotspots of this scene have built the line?
bool construible(const zw::Juego &juego, const QString &linea)
{
    // Only hotspots of the current scene can be picked, so a line naming another scene's hotspot
    // fails here before it runs.
    const int escena = juego.estado()[Palabra::pantalla];
    // A pick is either an inventory entry or a hotspot of the scene, each matched by its exact
    // name.
    const auto cosa = [&](const QString &nombre) {
        return juego.objetos().contains(nombre) || esZona(escena, nombre, false);
    };
    // For the four one-pick verbs, whatever follows the verb's prefix must be one whole pickable
    // name.
    for (const zw::Verbo v : {zw::Verbo::Hablar, zw::Verbo::Mentir, zw::Verbo::Coger, zw::Verbo::Mirar}) {
        const QString prefijo = zw::prefijoVerbo(v);
        if (linea.startsWith(prefijo))
            return cosa(linea.mid(prefijo.size()));
    }
    const QString usar = zw::prefijoVerbo(zw::Verbo::Usar);
    if (!linea.startsWith(usar))
        return false;
    const QString resto = linea.mid(usar.size());
    // Usar on a place alone, as in "Usar Calle", is a complete line by itself.
    if (esZona(escena, resto, true))
        return true;    // a place ends the line at once
    // Two picks joined by " con "; any split into other than exactly two parts is refused.
    const QStringList dos = resto.split(QStringLiteral(" con "));
    // The first thing cannot be a place, which would have run the line on its own.
    return dos.size() == 2 && cosa(dos[0]) && !esZona(escena, dos[0], true) && cosa(dos[1]);
}

} // namespace

class TestPartidaCompleta : public QObject
{
    Q_OBJECT

private slots:
    void deNuevaPartidaAlFinal();
};

// Plays the whole chain on a single game, from iniciar to the win. Before each line it checks that
// the line could have been built, and after it, what the line left.
void TestPartidaCompleta::deNuevaPartidaAlFinal()
{
    zw::Juego juego;
    QStringList sucedido;   // pictures asked for and windows opened by one line
    anotarEscenas(juego, sucedido);
    // The window signals append to the same list as the scene pictures, so one step's entry keeps
    // the order in which its events fired.
    connect(&juego, &zw::Juego::charlaConBicho, this, [&sucedido] { sucedido << QStringLiteral("charrar1"); });
    connect(&juego, &zw::Juego::charlaConCamarero, this, [&sucedido] { sucedido << QStringLiteral("Camarero"); });
    connect(&juego, &zw::Juego::juegoGanado, this, [&sucedido] { sucedido << QStringLiteral("Final"); });
    // Counts wins over the whole run; it is checked once, after the last step.
    QSignalSpy final(&juego, &zw::Juego::juegoGanado);

    juego.iniciar();
    QCOMPARE(juego.objetos(), QStringList{m});
    QCOMPARE(juego.estado()[Palabra::pantalla], qint16(1));
    // A new game starts with every progress word at 0.
    QCOMPARE(palabras(juego.estado()), QString());

    for (const Paso &p : camino) {
        const QString linea = QString::fromUtf8(p.linea);
        // Checked before the line runs, against the inventory and scene of that moment.
        QVERIFY2(construible(juego, linea), qPrintable(linea));

        // Cleared on each step, so every comparison sees only what this line caused.
        sucedido.clear();
        juego.vaciarResultado();    // as the verb click that starts every line does
        juego.ponerAcciones(linea);
        juego.ejecutarAccion();

        QCOMPARE(resumen(linea, juego.estado()[Palabra::pantalla], juego.resultado().size(), juego.objetos(),
                         palabras(juego.estado()), sucedido.join(QLatin1Char(' '))),
                 resumen(linea, p.pantalla, p.lineas, p.objetos, QString::fromUtf8(p.palabras),
                         QString::fromUtf8(p.ademas)));
    }
    // Exactly one win in the whole path, coming from its last step.
    QCOMPARE(final.count(), 1);
    // The tramp's note is the third, so dinero ends at 3, the value the guard's ending needs in
    // the scene tests.
    QCOMPARE(juego.estado()[Palabra::dinero], qint16(3));
}

QTEST_GUILESS_MAIN(TestPartidaCompleta)
#include "test_partida_completa.moc"
