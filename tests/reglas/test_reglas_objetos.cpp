// The inventory item rules, which answer the same in every scene, and the lines
// that no rule takes.
#include "apoyo.h"
#include "escenas.h"

using namespace prueba;
using zw::Palabra;

namespace {

// Spelled as the inventory shows it. The gum cases put it first in both the before and after
// lists, so the expected inventory keeps it at the head while the other items change around it.
const QString mechero = QStringLiteral("Mechero");

// One look rule: the typed line, kept as raw UTF-8 so it can also be pasted into row names, and
// the answer lines expected in order.
struct Mirada {
    const char *linea;
    QStringList respuesta;
};

// Looking at each item of the catalogue.
const QList<Mirada> &miradas()
{
    // A function-local static, built on the first call, so it already exists when mirar_data reads
    // it. It holds 13 entries, one look per item, each key upper-case with its accents kept.
    static const QList<Mirada> lista = {
        {"MIRAR POLVO DE LADRILLO", {"¡Me he dejado las uñas para tener esta mierda!"}},
        {"MIRAR 50 ZARRA-DÓLARES DEL VAGABUNDO", {"El puto vagabundo escondía el dinero en un ladrillo.",
                                                  "Ahora no tiene nada, ¡ja, ja!, que se joda."}},
        {"MIRAR 50 ZARRA-DÓLARES DEL DEPRIMIDO", {"Mucho dinero ..."}},
        {"MIRAR 50 ZARRA-DÓLARES DEL VIVIDOR", {"Mucho dinero ..."}},
        {"MIRAR TARJETA DEL DIRECTOR", {"Pone: Culito's Sarnosos. Director de cine.",
                                        "Y el resto es la dirección, etc ..."}},
        {"MIRAR AGUA", {"Es un vaso de agua con gas"}},
        {"MIRAR PAPEL", {"Pone: Para traspasar la puerta hacia el mundo de los Humanos, tendrás que ofrecer algo",
                         "de gran calidad al guardian que lo vigila.",
                         "Al guardian le gusta mucho el dinero, ofrécele 150 Zarra-Dólares.",
                         "- Valla chorrada, ¿Y para le doy el puto vaso de agua?"}},
        {"MIRAR TARJETA", {"Pone: 'Trufo's Junior. Actor no profesional'.",
                           "Lo demás es el número de telefono y toda esa mierda"}},
        {"MIRAR CHICLE SABOR MIERDA", {"Seguro que sus efectos son identicos a los de un tripi ..."}},
        {"MIRAR CHICLE DE LADRILLO", {"Es un chicle masticado con sabor a ladrillo ... Coño, que cosa más rara"}},
        {"MIRAR MECHERO", {"Está gastado, lo he tenido toda mi vida en el bolsillo, desde que me lo regalaron."}},
        {"MIRAR PAPEL FIRMADO", {"Está firmado por Mister Zarrapio"}},
        {"MIRAR CHICLE MASTICADO", {"Esto da asco, joder ..."}},
    };
    // A reference to the static is returned, so callers iterate the one list without copying it.
    return lista;
}

// The answer to combining the chewed gum with the brick dust. It is shared by both orders, every
// scene and every capitalisation that reaches that rule.
const QStringList chicleDeLadrillo = {"¡Coño!, ahora el chicle tiene sabor a ladrillo ... ¡Quien se comería algo así!"};

} // namespace

// Each pair of slots is a Qt data-driven test: the _data method adds one named row per case, and
// the test method of the same name runs once per row.
class TestReglasObjetos : public QObject
{
    Q_OBJECT

private slots:
    void mirar_data();
    void mirar();
    void chicleConPolvo_data();
    void chicleConPolvo();
    void rechazos_data();
    void rechazos();
    void mayusculas_data();
    void mayusculas();
};

// Every look rule in all seven scenes, and with no valid scene at all.
void TestReglasObjetos::mirar_data()
{
    // Called before any fila, since a Qt data table needs its columns before its first row.
    columnas();
    for (const Mirada &m : miradas()) {
        // The loop starts at 0, not 1, so each look is also tried with no valid scene. The item
        // rules must answer the same whether or not a scene table is in play.
        for (int escena = 0; escena <= zw::ultimaEscena; ++escena) {
            // Row names must be unique within a test, so the scene number is appended, as in
            // "MIRAR AGUA, pantalla 3".
            const QByteArray nombre = QByteArray(m.linea) + ", pantalla " + QByteArray::number(escena);
            // Only the line, the starting scene and the expected answer are set; the other fields
            // keep their defaults from Caso.
            fila(nombre.constData(), {.linea = QString::fromUtf8(m.linea), .antes = en(escena), .respuesta = m.respuesta});
        }
    }
}

void TestReglasObjetos::mirar()
{
    // QFETCH reads the current row's Caso into a local named caso. The other test methods below
    // work the same way; only their rows differ.
    QFETCH(Caso, caso);
    comprobar(caso);
}

void TestReglasObjetos::chicleConPolvo_data()
{
    columnas();
    // The starting inventory has the lighter and both ingredients. The rule must remove both
    // ingredients and add the brick gum at the end.
    const QStringList antes = {mechero, "Polvo de ladrillo", "Chicle Masticado"};
    const QStringList despues = {mechero, "Chicle de ladrillo"};
    // The loop starts at 1 here, unlike mirar_data, so the combination is only tried in real
    // scenes.
    for (int escena = 1; escena <= zw::ultimaEscena; ++escena) {
        // nombre is reused for the second row's name, so it is not const.
        QByteArray nombre = "USAR CHICLE MASTICADO CON POLVO DE LADRILLO, pantalla " + QByteArray::number(escena);
        fila(nombre.constData(), {.linea = "USAR CHICLE MASTICADO CON POLVO DE LADRILLO", .antes = en(escena),
                                  .objetos = antes, .respuesta = chicleDeLadrillo, .objetosDespues = despues});
        nombre = "USAR POLVO DE LADRILLO CON CHICLE MASTICADO, pantalla " + QByteArray::number(escena);
        // This is the reversed order of the row above. Both orders must give the same answer and
        // the same inventory.
        fila(nombre.constData(), {.linea = "USAR POLVO DE LADRILLO CON CHICLE MASTICADO", .antes = en(escena),
                                  .objetos = antes, .respuesta = chicleDeLadrillo, .objetosDespues = despues});
    }
    // Here the ingredients are scattered among other items. The expected list shows that the rest
    // keep their relative order (mechero, Agua, Papel) and that the new gum goes last.
    fila("entre otros objetos", {.linea = "USAR POLVO DE LADRILLO CON CHICLE MASTICADO", .antes = en(1),
                                 .objetos = {mechero, "Chicle Masticado", "Agua", "Polvo de ladrillo", "Papel"},
                                 .respuesta = chicleDeLadrillo,
                                 .objetosDespues = QStringList{mechero, "Agua", "Papel", "Chicle de ladrillo"}});
    // In scene 3 the gum can be picked from the ground without holding one.
    fila("chicle del suelo", {.linea = "USAR POLVO DE LADRILLO CON CHICLE MASTICADO", .antes = en(3),
                              .objetos = {mechero, "Polvo de ladrillo"},
                              .respuesta = chicleDeLadrillo,
                              .objetosDespues = QStringList{mechero, "Chicle de ladrillo"}});
    // When the brick gum is already carried, the answer is the one-line refusal. Even so, both
    // ingredients leave the inventory, so the result is the lighter and a single brick gum.
    fila("chicle de ladrillo ya tenido", {.linea = "USAR CHICLE MASTICADO CON POLVO DE LADRILLO", .antes = en(3),
                                          .objetos = {mechero, "Chicle de ladrillo", "Polvo de ladrillo", "Chicle Masticado"},
                                          .respuesta = {"Ya tengo de eso"},
                                          .objetosDespues = QStringList{mechero, "Chicle de ladrillo"}});
}

void TestReglasObjetos::chicleConPolvo()
{
    QFETCH(Caso, caso);
    comprobar(caso);
}

void TestReglasObjetos::rechazos_data()
{
    columnas();
    // An empty line matches no key, so it is refused rather than answered.
    fila("línea vacía", {.linea = "", .antes = en(1), .rechazo = true});
    // The line is well formed, but no rule answers it in scene 1, so it is refused.
    fila("nadie la conoce", {.linea = "COGER MECHERO", .antes = en(1), .rechazo = true});
    // The vividor's talk does not answer from scene 2.
    fila("cosa de otra escena", {.linea = "HABLAR CON VIVIDOR", .antes = en(2), .rechazo = true});
    // Using an item with itself is refused.
    fila("dos veces lo mismo", {.linea = "USAR MECHERO CON MECHERO", .antes = en(1), .rechazo = true});
    // Without CON, the two things are not split apart, and the whole line matches no key.
    fila("sin el CON", {.linea = "USAR MECHERO LADRILLO", .antes = en(1), .rechazo = true});
    // The line is compared with the keys as typed, with no collapsing of doubled spaces.
    fila("espacio doble, objeto", {.linea = "MIRAR  MECHERO", .antes = en(1), .rechazo = true});
    fila("espacio doble, escena", {.linea = "MIRAR  CIUDAD", .antes = en(1), .rechazo = true});
    fila("espacio doble antes de CON", {.linea = "USAR MECHERO  CON LADRILLO", .antes = en(1), .rechazo = true});
    // Scene 4 with dinero at 3 is the state in which this talk answers (see mayusculas_data), so
    // only the doubled space causes the refusal.
    fila("espacio doble en el verbo", {.linea = "HABLAR  CON VIGILANTE", .antes = en(4, {{Palabra::dinero, 3}}),
                                       .rechazo = true});
    // Lines are not trimmed: a space at either end is enough to miss the key.
    fila("espacio al final", {.linea = "MIRAR CIUDAD ", .antes = en(1), .rechazo = true});
    fila("espacio al principio", {.linea = " MIRAR CIUDAD", .antes = en(1), .rechazo = true});
    // CALLEJON without its accent is refused, while "usar callejón" is accepted in
    // mayusculas_data. Upper-casing keeps accents rather than stripping them.
    fila("acento de menos", {.linea = "USAR CALLEJON", .antes = en(1), .rechazo = true});
    // A line that is only the start of a key does not match it.
    fila("parte de una clave", {.linea = "MIRAR CHICLE", .antes = en(3), .rechazo = true});
    // With no valid scene only the inventory item rules answer.
    for (const int escena : {0, 8, -1}) {
        const QByteArray sufijo = ", pantalla " + QByteArray::number(escena);
        fila(("USAR CALLEJÓN" + sufijo).constData(), {.linea = "USAR CALLEJÓN", .antes = en(escena), .rechazo = true});
        fila(("MIRAR CIUDAD" + sufijo).constData(), {.linea = "MIRAR CIUDAD", .antes = en(escena), .rechazo = true});
        fila(("COGER LADRILLO" + sufijo).constData(), {.linea = "COGER LADRILLO", .antes = en(escena), .rechazo = true});
        // Even with dinero at 3, the guard cannot make the vigilante answer when no scene table is
        // in play.
        fila(("HABLAR CON VIGILANTE" + sufijo).constData(), {.linea = "HABLAR CON VIGILANTE",
                                                             .antes = en(escena, {{Palabra::dinero, 3}}),
                                                             .rechazo = true});
        fila(("HABLAR CON CAMARERO" + sufijo).constData(), {.linea = "HABLAR CON CAMARERO", .antes = en(escena),
                                                            .rechazo = true});
    }
}

void TestReglasObjetos::rechazos()
{
    QFETCH(Caso, caso);
    comprobar(caso);
}

// The line is upper-cased before it is looked up, accented letters included.
void TestReglasObjetos::mayusculas_data()
{
    columnas();
    // Mixed case in scene 4 still reaches the item rule.
    fila("Mirar Mechero", {.linea = "Mirar Mechero", .antes = en(4),
                           .respuesta = {"Está gastado, lo he tenido toda mi vida en el bolsillo, desde que me lo regalaron."}});
    // All lower case at scene 0 reaches the same item rule, so upper-casing also applies when no
    // scene is valid.
    fila("mirar mechero, pantalla 0", {.linea = "mirar mechero", .antes = en(0),
                                       .respuesta = {"Está gastado, lo he tenido toda mi vida en el bolsillo, desde que me lo regalaron."}});
    // The lower-case ó in Dólares must become Ó to match "MIRAR 50 ZARRA-DÓLARES DEL VIVIDOR", so
    // ASCII-only upper-casing would not be enough.
    fila("Mirar 50 Zarra-Dólares del vividor", {.linea = "Mirar 50 Zarra-Dólares del vividor", .antes = en(2),
                                                .respuesta = {"Mucho dinero ..."}});
    fila("Usar Chicle Masticado con Polvo de ladrillo", {.linea = "Usar Chicle Masticado con Polvo de ladrillo",
                                                         .antes = en(3),
                                                         .objetos = {mechero, "Polvo de ladrillo", "Chicle Masticado"},
                                                         .respuesta = chicleDeLadrillo,
                                                         .objetosDespues = QStringList{mechero, "Chicle de ladrillo"}});
    // The scene rules are upper-cased the same way as the item rules.
    fila("mirar ciudad", {.linea = "mirar ciudad", .antes = en(1), .respuesta = {"Va hacia la ciudad ..."}});
    fila("Usar Mechero con ladrillo", {.linea = "Usar Mechero con ladrillo", .antes = en(1),
                                       .respuesta = {"He calentado el ladrillo, se ha puesto cachondo."}});
    // A move is checked by the scene afterwards and by the picture file it shows, spelled exactly
    // as given.
    fila("usar callejón", {.linea = "usar callejón", .antes = en(1), .despues = en(4), .fichero = "4.JPG"});
    fila("Usar Taram-BAR Ramonín", {.linea = "Usar Taram-BAR Ramonín", .antes = en(5), .despues = en(6), .fichero = "6.jpg"});
    fila("mirar taram-bar ramonín", {.linea = "mirar taram-bar ramonín", .antes = en(5),
                                     .respuesta = {"Es la entrada a un bar, dedicado al increible: 'Ramonín Tarambar'."}});
    // A talk that opens a conversation is checked by the window it opens, not by any answer lines.
    fila("Hablar con Bicho", {.linea = "Hablar con Bicho", .antes = en(2), .ventana = Ventana::Charrar1});
    // With dinero at 3, the vigilante talk ends in the final window.
    fila("Hablar con Vigilante, dinero 3", {.linea = "Hablar con Vigilante", .antes = en(4, {{Palabra::dinero, 3}}),
                                            .respuesta = {anterior}, .ventana = Ventana::Final});
}

void TestReglasObjetos::mayusculas()
{
    QFETCH(Caso, caso);
    comprobar(caso);
}

// Runs the test class without a GUI application object.
QTEST_GUILESS_MAIN(TestReglasObjetos)
#include "test_reglas_objetos.moc"
