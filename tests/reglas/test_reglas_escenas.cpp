// Every key of the seven scenes, both branches of every guarded rule and both
// orders of every two-thing rule, with the texts written out as the game shows them.
#include "apoyo.h"

#include "reglas.h"

using namespace prueba;
using zw::Palabra;

namespace {

// The lighter, by name. Rows that set their own inventory list it first, so that the order of the
// entries after it is part of what is compared.
const QString mechero = QStringLiteral("Mechero");

} // namespace

// Each scene's rules are given as rows of Caso and run through comprobar. The last two test pairs
// check what a row's final state cannot show: the order of effects within one line, and what a
// line does when it is run again after a scene change.
class TestReglasEscenas : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs escena1 once for each row that escena1_data adds. comprobar builds a fresh game
    // every time, so rows never share state.
    void escena1_data();
    void escena1();
    void escena2_data();
    void escena2();
    void escena3_data();
    void escena3();
    void escena4_data();
    void escena4();
    void escena5_data();
    void escena5();
    void escena6_data();
    void escena6();
    void escena7_data();
    void escena7();

    // Uses its own columns rather than Caso, because it traces each inventory signal as it fires
    // instead of comparing final values.
    void ordenDeLosEfectos_data();
    void ordenDeLosEfectos();
    // Runs one line twice on the same game, so the second run happens in the scene the first one
    // reached.
    void laEscenaNuevaContesta_data();
    void laEscenaNuevaContesta();
};

// ---------------------------------------------------------------- scene 1

void TestReglasEscenas::escena1_data()
{
    // One column, "caso", holding a whole Caso; the metatype declaration in apoyo.h lets QTest
    // store it.
    columnas();
    // Shared by both orders of lighter and brick, since either order must give this same single
    // line.
    const QStringList calentado = {"He calentado el ladrillo, se ha puesto cachondo."};
    // The same two lines are expected whether ladrill was 0 or 2, as the rows below show.
    const QStringList raspado = {"Coño!, he raspado el ladrillo hasta que me han hablado las uñas,",
                                 "pero sólo he podido coger un poco del polvo"};

    // A look at a place only answers; the scene and the words stay as they were.
    fila("MIRAR CIUDAD", {.linea = "MIRAR CIUDAD", .antes = en(1),
                          .respuesta = {"Va hacia la ciudad ..."}});
    // An empty respuesta means the stale line that comprobar left must be gone, so a scene move
    // empties the replies. It also asks for 4.JPG, whose capital extension must match exactly.
    fila("USAR CALLEJÓN", {.linea = "USAR CALLEJÓN", .antes = en(1),
                           .despues = en(4), .fichero = "4.JPG"});
    // The guarded branch: with ladrill 1 the brick gives nothing, and the inventory and words
    // stay.
    fila("COGER LADRILLO, ladrill 1", {.linea = "COGER LADRILLO", .antes = en(1, {{Palabra::ladrill, 1}}),
                                       .respuesta = {"Ya me han hablado los dedos antes ..."}});
    // The open branch sets ladrill to 1 and appends the dust after the lighter.
    fila("COGER LADRILLO, ladrill 0", {.linea = "COGER LADRILLO", .antes = en(1),
                                       .respuesta = raspado,
                                       .objetosDespues = QStringList{mechero, "Polvo de ladrillo"},
                                       .despues = en(1, {{Palabra::ladrill, 1}})});
    // Only ladrill 1 blocks the take. A value of 2 acts like 0 and is set back to 1, not raised to
    // 3.
    fila("COGER LADRILLO, ladrill 2", {.linea = "COGER LADRILLO", .antes = en(1, {{Palabra::ladrill, 2}}),
                                       .respuesta = raspado,
                                       .objetosDespues = QStringList{mechero, "Polvo de ladrillo"},
                                       .despues = en(1, {{Palabra::ladrill, 1}})});
    // The dust held in capitals still counts as held. The take is refused with "Ya tengo de eso"
    // and no second entry is added, yet ladrill is set to 1 all the same.
    fila("COGER LADRILLO, polvo ya tenido", {.linea = "COGER LADRILLO", .antes = en(1),
                                             .objetos = {mechero, "POLVO DE LADRILLO"},
                                             .respuesta = {"Ya tengo de eso"},
                                             .despues = en(1, {{Palabra::ladrill, 1}})});
    // The trailing space inside the expected text is compared too.
    fila("MIRAR LADRILLO", {.linea = "MIRAR LADRILLO", .antes = en(1),
                            .respuesta = {"Pues un simple ladrillo ... "}});
    fila("MIRAR PUERTA", {.linea = "MIRAR PUERTA", .antes = en(1),
                          .respuesta = {"Es la entrada a un Disco-Pub. Me extraña que en este mundo estén esas cosas ..."}});
    // The three other ways out of scene 1 lead to 3, 2 and 5, and each asks for that scene's
    // picture.
    fila("USAR CIUDAD", {.linea = "USAR CIUDAD", .antes = en(1), .despues = en(3), .fichero = "3.jpg"});
    fila("USAR PUERTA", {.linea = "USAR PUERTA", .antes = en(1), .despues = en(2), .fichero = "2.jpg"});
    fila("MIRAR CALLES", {.linea = "MIRAR CALLES", .antes = en(1),
                          .respuesta = {"Pues simplemente hay más calles, ¡ja, ja!, que poca gracia"}});
    fila("USAR CALLES", {.linea = "USAR CALLES", .antes = en(1), .despues = en(5), .fichero = "5.jpg"});
    // Both orders of a two-thing rule must give the same answer and change nothing.
    fila("USAR LADRILLO CON MECHERO", {.linea = "USAR LADRILLO CON MECHERO", .antes = en(1),
                                       .respuesta = calentado});
    fila("USAR MECHERO CON LADRILLO", {.linea = "USAR MECHERO CON LADRILLO", .antes = en(1),
                                       .respuesta = calentado});
    // Refused, although USAR CALLEJÓN moves: looking at a place and using it are separate rules.
    fila("MIRAR CALLEJÓN", {.linea = "MIRAR CALLEJÓN", .antes = en(1), .rechazo = true});
    // The brick can be taken, or used with the lighter, but using it alone has no rule.
    fila("USAR LADRILLO", {.linea = "USAR LADRILLO", .antes = en(1), .rechazo = true});
    // The Bicho belongs to scene 2, so talking to it here draws a refusal.
    fila("HABLAR CON BICHO", {.linea = "HABLAR CON BICHO", .antes = en(1), .rechazo = true});
    // CALLE leads back to scene 1 from 3 and 4, but scene 1 itself has no rule for it.
    fila("USAR CALLE", {.linea = "USAR CALLE", .antes = en(1), .rechazo = true});
}

// Fetches the row and hands it to comprobar; every scene slot below does the same.
void TestReglasEscenas::escena1()
{
    QFETCH(Caso, caso);
    comprobar(caso);
}

// ---------------------------------------------------------------- scene 2

void TestReglasEscenas::escena2_data()
{
    columnas();
    // Two lines, expected unchanged for both orders of paper and Bicho.
    const QStringList firma = {"- Esto ... ¿Podrías firmarme el papel?",
                               "- Oh ... Claro que sí, siempre es bueno tener el autógrafo de Mister Zarrapio"};
    // Three lines, the same for both orders of gum and waiter.
    const QStringList chicle = {"- ¡Oh, gracias por este chicle Humano!, y además del sabor que a mi me gusta ...",
                                "- De nada, lo he mezclado con unas cuantas cositas para que te guste",
                                "- Por la gentileza, te invito a un vaso de agua ... Venga, te lo daré con gas."};
    // Five lines. The fourth ends in a space, which the comparison counts.
    const QStringList listaA = {"- Toma, un vaso de agua ... Ahora dime como salgo de este puto mundo.",
                                "- Simplemente tendrás que traspasar la 'puerta' que junta tu mundo y el mío.",
                                "Pero tendrás que seguir las instrucciones que te doy en este papel...",
                                "Y recuerda que hay dos puertas, la de entrada a Zarrapio World y la de salida. ",
                                "No te confundas ..."};

    // SALIDA in scene 2 leads to scene 1, while the same word in scene 6 leads to 5.
    fila("USAR SALIDA", {.linea = "USAR SALIDA", .antes = en(2), .despues = en(1), .fichero = "1.jpg"});
    fila("MIRAR BICHO", {.linea = "MIRAR BICHO", .antes = en(2),
                         .respuesta = {"¡Son Zarrapios!, joder, que cosa más deforme ... "}});
    // With nohables at 1, as the water leaves it, the Bicho will not talk again.
    fila("HABLAR CON BICHO, nohables 1", {.linea = "HABLAR CON BICHO", .antes = en(2, {{Palabra::nohables, 1}}),
                                          .respuesta = {"Prefiero dejarlo ahí quieto ..."}});
    // With nohables at 0 the talk opens the charrar1 window instead of answering. The empty
    // respuesta means the stale line is cleared as the window opens.
    fila("HABLAR CON BICHO, nohables 0", {.linea = "HABLAR CON BICHO", .antes = en(2),
                                          .ventana = Ventana::Charrar1});
    // Only 1 blocks: -1 opens the window as 0 does, and the word is left at -1.
    fila("HABLAR CON BICHO, nohables -1", {.linea = "HABLAR CON BICHO", .antes = en(2, {{Palabra::nohables, -1}}),
                                           .ventana = Ventana::Charrar1});
    // Two lines, the second of them the narrator's; no word or item changes.
    fila("MENTIR A BICHO", {.linea = "MENTIR A BICHO", .antes = en(2),
                            .respuesta = {"¡Yo soy el creador de Zarrapio World! ... ¡¡Es a mí al que debeis respeto!!",
                                          "Joder, creo que no me hace caso."}});
    // The paper swap: the plain paper is taken and the signed one is appended after the lighter.
    fila("USAR BICHO CON PAPEL", {.linea = "USAR BICHO CON PAPEL", .antes = en(2),
                                  .objetos = {mechero, "Papel"}, .respuesta = firma,
                                  .objetosDespues = QStringList{mechero, "Papel Firmado"}});
    fila("USAR PAPEL CON BICHO", {.linea = "USAR PAPEL CON BICHO", .antes = en(2),
                                  .objetos = {mechero, "Papel"}, .respuesta = firma,
                                  .objetosDespues = QStringList{mechero, "Papel Firmado"}});
    // The signed paper is already held. The refusal replaces the signing text, yet the plain paper
    // is still taken, leaving one signed copy.
    fila("USAR PAPEL CON BICHO, firmado ya tenido", {.linea = "USAR PAPEL CON BICHO", .antes = en(2),
                                                     .objetos = {mechero, "Papel Firmado", "Papel"},
                                                     .respuesta = {"Ya tengo de eso"},
                                                     .objetosDespues = QStringList{mechero, "Papel Firmado"}});
    // Scene 2's waiter only answers; talking to the waiter of scene 6 opens a window instead.
    fila("HABLAR CON CAMARERO", {.linea = "HABLAR CON CAMARERO", .antes = en(2),
                                 .respuesta = {"- ¿Me sirves una jarra de coca - cola?",
                                               "- Lo siento, no servimos a Humanos ...",
                                               "- ¡Coño!, Joputa ..."}});
    // Lying to the waiter also leaves everything as it was.
    fila("MENTIR A CAMARERO", {.linea = "MENTIR A CAMARERO", .antes = en(2),
                               .respuesta = {"- ¡¡Malditos Humanos, me han tirao una maldición, y me han convertido en uno de ellos!!",
                                             "- Lo siento, pero no servimos a los que tienen una maldición ...",
                                             "- ¡Joder!, Joputa ..."}});
    fila("MIRAR CAMARERO", {.linea = "MIRAR CAMARERO", .antes = en(2),
                            .respuesta = {"Es el camarero, parece que tiene cara de mala hostia"}});
    // The flavoured gum is traded for the water in both orders, and no progress word changes.
    fila("USAR CAMARERO CON CHICLE SABOR MIERDA", {.linea = "USAR CAMARERO CON CHICLE SABOR MIERDA", .antes = en(2),
                                                   .objetos = {mechero, "Chicle sabor mierda"}, .respuesta = chicle,
                                                   .objetosDespues = QStringList{mechero, "Agua"}});
    fila("USAR CHICLE SABOR MIERDA CON CAMARERO", {.linea = "USAR CHICLE SABOR MIERDA CON CAMARERO", .antes = en(2),
                                                   .objetos = {mechero, "Chicle sabor mierda"}, .respuesta = chicle,
                                                   .objetosDespues = QStringList{mechero, "Agua"}});
    // The water is taken, the paper appended and nohables set to 1, which blocks later talks with
    // the Bicho. The same result is expected in the other order.
    fila("USAR BICHO CON AGUA", {.linea = "USAR BICHO CON AGUA", .antes = en(2),
                                 .objetos = {mechero, "Agua"}, .respuesta = listaA,
                                 .objetosDespues = QStringList{mechero, "Papel"},
                                 .despues = en(2, {{Palabra::nohables, 1}})});
    fila("USAR AGUA CON BICHO", {.linea = "USAR AGUA CON BICHO", .antes = en(2),
                                 .objetos = {mechero, "Agua"}, .respuesta = listaA,
                                 .objetosDespues = QStringList{mechero, "Papel"},
                                 .despues = en(2, {{Palabra::nohables, 1}})});
    // The paper already held: its answer gives way, the water still goes and the flag is still set.
    fila("USAR AGUA CON BICHO, papel ya tenido", {.linea = "USAR AGUA CON BICHO", .antes = en(2),
                                                  .objetos = {mechero, "Papel", "Agua"},
                                                  .respuesta = {"Ya tengo de eso"},
                                                  .objetosDespues = QStringList{mechero, "Papel"},
                                                  .despues = en(2, {{Palabra::nohables, 1}})});
    // SALIDA can be looked at here, unlike the exit of scene 6.
    fila("MIRAR SALIDA", {.linea = "MIRAR SALIDA", .antes = en(2), .respuesta = {"Es la salida al exterior"}});
    // The waiter has no rule for the water in either order, so both orders are refused and the
    // water is kept.
    fila("USAR CAMARERO CON AGUA", {.linea = "USAR CAMARERO CON AGUA", .antes = en(2),
                                    .objetos = {mechero, "Agua"}, .rechazo = true});
    fila("USAR AGUA CON CAMARERO", {.linea = "USAR AGUA CON CAMARERO", .antes = en(2),
                                    .objetos = {mechero, "Agua"}, .rechazo = true});
    // The Bicho can be looked at, talked to and lied to, but not taken.
    fila("COGER BICHO", {.linea = "COGER BICHO", .antes = en(2), .rechazo = true});
    // PUERTA belongs to scene 1; from scene 2 the way out is SALIDA.
    fila("USAR PUERTA", {.linea = "USAR PUERTA", .antes = en(2), .rechazo = true});
}

void TestReglasEscenas::escena2()
{
    QFETCH(Caso, caso);
    comprobar(caso);
}

// ---------------------------------------------------------------- scene 3

void TestReglasEscenas::escena3_data()
{
    columnas();
    // One line, the same for both orders of gum and sewer.
    const QStringList alcantarilla = {"Ahora es chicle de ladrillo y mierda de alcantarilla"};
    // Two lines for taking a piece of the gum; the rest stays in the scene, so the hotspot
    // remains.
    const QStringList masticado = {"Joder, que mierda, está totalmente masticado, cogeré un trozo pequeño,",
                                   "y el resto lo dejaré ahí, en su sitio ..."};

    // CALLE is how scene 3 leads back to scene 1.
    fila("USAR CALLE", {.linea = "USAR CALLE", .antes = en(3), .despues = en(1), .fichero = "1.jpg"});
    fila("MIRAR RINCONCITO", {.linea = "MIRAR RINCONCITO", .antes = en(3),
                              .respuesta = {"Lleva a un pequeño rincón ..."}});
    // Among these rows, RINCONCITO is the only way into scene 7.
    fila("USAR RINCONCITO", {.linea = "USAR RINCONCITO", .antes = en(3), .despues = en(7), .fichero = "7.jpg"});
    // The brick gum is replaced by the sewer-flavoured gum, and no progress word changes.
    fila("USAR ALCANTARILLA CON CHICLE DE LADRILLO", {.linea = "USAR ALCANTARILLA CON CHICLE DE LADRILLO", .antes = en(3),
                                                      .objetos = {mechero, "Chicle de ladrillo"},
                                                      .respuesta = alcantarilla,
                                                      .objetosDespues = QStringList{mechero, "Chicle sabor mierda"}});
    fila("USAR CHICLE DE LADRILLO CON ALCANTARILLA", {.linea = "USAR CHICLE DE LADRILLO CON ALCANTARILLA", .antes = en(3),
                                                      .objetos = {mechero, "Chicle de ladrillo"},
                                                      .respuesta = alcantarilla,
                                                      .objetosDespues = QStringList{mechero, "Chicle sabor mierda"}});
    // No progress word guards the gum. Only the inventory check stops a second take, as the next
    // row shows.
    fila("COGER CHICLE MASTICADO", {.linea = "COGER CHICLE MASTICADO", .antes = en(3),
                                    .respuesta = masticado,
                                    .objetosDespues = QStringList{mechero, "Chicle Masticado"}});
    // The refusal leaves the inventory and the words as they were.
    fila("COGER CHICLE MASTICADO, ya tenido", {.linea = "COGER CHICLE MASTICADO", .antes = en(3),
                                               .objetos = {mechero, "Chicle Masticado"},
                                               .respuesta = {"Ya tengo de eso"}});
    fila("MIRAR ALCANTARILLA", {.linea = "MIRAR ALCANTARILLA", .antes = en(3),
                                .respuesta = {"Mmm ... está llena de mierda por todos los lados ..."}});
    // Using the sewer alone has a rule of its own, so it answers with text rather than drawing a
    // refusal.
    fila("USAR ALCANTARILLA", {.linea = "USAR ALCANTARILLA", .antes = en(3),
                               .respuesta = {"Que quieres que te diga, cuando los rinocerontes bailen claqué, bajaré allí ..."}});
    fila("MIRAR CHICLE MASTICADO", {.linea = "MIRAR CHICLE MASTICADO", .antes = en(3),
                                    .respuesta = {"Esto da asco, joder ..."}});
    // CIUDAD leads into scene 3, not out of it, so it is refused here.
    fila("USAR CIUDAD", {.linea = "USAR CIUDAD", .antes = en(3), .rechazo = true});
    fila("MIRAR CALLE", {.linea = "MIRAR CALLE", .antes = en(3), .rechazo = true});
    // The sewer can be looked at and used, but not taken.
    fila("COGER ALCANTARILLA", {.linea = "COGER ALCANTARILLA", .antes = en(3), .rechazo = true});
}

void TestReglasEscenas::escena3()
{
    QFETCH(Caso, caso);
    comprobar(caso);
}

// ---------------------------------------------------------------- scene 4

void TestReglasEscenas::escena4_data()
{
    columnas();
    // The door's single answer, given whether dinero is 0 or 3.
    const QStringList noDeja = {"¡El puto vigilante este no me deja!"};
    // The guard's two-line refusal, the same for every dinero value except 3.
    const QStringList vigilante = {"- Lo siento, no me permiten hablar con Humanos.",
                                   "Y mucho menos dejarles pasar ... Je, je, je ..."};

    // CALLE leads from scene 4 back to 1, as it does from scene 3.
    fila("USAR CALLE", {.linea = "USAR CALLE", .antes = en(4), .despues = en(1), .fichero = "1.jpg"});
    fila("USAR PUERTA A LA TIERRA, dinero 0", {.linea = "USAR PUERTA A LA TIERRA", .antes = en(4), .respuesta = noDeja});
    // Even at dinero 3 the door only answers; the ending goes through the guard.
    fila("USAR PUERTA A LA TIERRA, dinero 3", {.linea = "USAR PUERTA A LA TIERRA", .antes = en(4, {{Palabra::dinero, 3}}),
                                               .respuesta = noDeja});
    fila("MIRAR PUERTA A LA TIERRA", {.linea = "MIRAR PUERTA A LA TIERRA", .antes = en(4),
                                      .respuesta = {"¡¡COÑO!!, es lo que estoy buscando, ¡la puerta de salida de este puto mundo!"}});
    // Only dinero at exactly 3 lets the guard end the game. 0, 1 and 2 are too few, and 4 and -1
    // are refused too; each gives the two-line refusal.
    for (const int dinero : {0, 1, 2, 4, -1}) {
        // Each value gets its own row name, such as "HABLAR CON VIGILANTE, dinero 4".
        const QByteArray nombre = "HABLAR CON VIGILANTE, dinero " + QByteArray::number(dinero);
        fila(nombre.constData(), {.linea = "HABLAR CON VIGILANTE", .antes = en(4, {{Palabra::dinero, dinero}}),
                                  .respuesta = vigilante});
    }
    // The ending leaves the replies as they were.
    fila("HABLAR CON VIGILANTE, dinero 3", {.linea = "HABLAR CON VIGILANTE", .antes = en(4, {{Palabra::dinero, 3}}),
                                            .respuesta = {anterior}, .ventana = Ventana::Final});
    fila("MIRAR VIGILANTE", {.linea = "MIRAR VIGILANTE", .antes = en(4),
                             .respuesta = {"Desde luego, que los bichos estos son realmente feos, los cabrones ..."}});
    // Lying to the guard gives three lines and never ends the game, whatever dinero holds in this
    // row.
    fila("MENTIR A VIGILANTE", {.linea = "MENTIR A VIGILANTE", .antes = en(4),
                                .respuesta = {"- ¡Mira, una Zarrapia en pelotas con el choch ... !. Coño, me está dando asco incluso a mí ...",
                                              "- Sigue, sigue ... me estoy poniendo cachondo",
                                              "- ¡Joder!, ¡¡que guarro de mierda!!"}});
    // The three notes with the lighter, the inventory of the ending, for the rows that try to hand
    // the money over.
    const QStringList ricos = {mechero, "50 Zarra-Dólares del deprimido", "50 Zarra-Dólares del vividor",
                               "50 Zarra-Dólares del Vagabundo"};
    // Giving a note to the guard, in either order, or to the door is refused even at dinero 3; in
    // these rows only talking ends the game.
    fila("USAR 50 ZARRA-DÓLARES DEL VIVIDOR CON VIGILANTE",
         {.linea = "USAR 50 ZARRA-DÓLARES DEL VIVIDOR CON VIGILANTE", .antes = en(4, {{Palabra::dinero, 3}}),
          .objetos = ricos, .rechazo = true});
    fila("USAR VIGILANTE CON 50 ZARRA-DÓLARES DEL VAGABUNDO",
         {.linea = "USAR VIGILANTE CON 50 ZARRA-DÓLARES DEL VAGABUNDO", .antes = en(4, {{Palabra::dinero, 3}}),
          .objetos = ricos, .rechazo = true});
    fila("USAR 50 ZARRA-DÓLARES DEL DEPRIMIDO CON PUERTA A LA TIERRA",
         {.linea = "USAR 50 ZARRA-DÓLARES DEL DEPRIMIDO CON PUERTA A LA TIERRA", .antes = en(4, {{Palabra::dinero, 3}}),
          .objetos = ricos, .rechazo = true});
    // The guard cannot be taken, like every character tried in these rows.
    fila("COGER VIGILANTE", {.linea = "COGER VIGILANTE", .antes = en(4), .rechazo = true});
}

void TestReglasEscenas::escena4()
{
    QFETCH(Caso, caso);
    comprobar(caso);
}

// ---------------------------------------------------------------- scene 5

void TestReglasEscenas::escena5_data()
{
    columnas();
    const QStringList listaA = {"- Tu atractivo, enciende mi pasión para hacer el amor ...",
                                "- ¿Eres gay?",
                                "- ¡MARICON LO SERÁ TU PADRE!, ¡¡feo de mierda!!."};
    // Eight lines for handing over the director's card.
    const QStringList listaB = {"- Toma, aquí tiengo la tarjeta del mejor director de cine de Zarrapio World",
                                "- ¡Coño!, es verdad, oh, muchas gracias...",
                                "- ¡¡DAME MI DINERO CAPULLO!!. Si no te quedas sin contrato",
                                "- Esto ... sí -joder- toma, 50 Zarra-Dolares",
                                "- Así me gusta, que cumplas con tus promesas",
                                "- Vale, ahora desaparece de mi vista, que si no, me espantas a la clientela",
                                "- ¿Es que vas a seguir buscando a alguien que te contrate?",
                                "- Por supuesto ... ¡vete ya!"};
    // Thirteen lines for the first talk, after which the vividor's card is given.
    const QStringList listaC = {"- Hola, ¿qué haces ahí en la parra ... ?",
                                "- Estoy esperando que venga alguien a contratarme.",
                                "- ¿¿Contratarte??, ¿¡para qué!?",
                                "- ¿¡Es que no te das cuenta de mi flamante atractivo!?, voy a ser un gran actor ...",
                                "- ¿Actor porno, tal vez?",
                                "- ¡¡NO!!, un gran actor, y estoy dispuesto a recompensar al primero que me contrate",
                                "- ¿Y qué le vas a dar?",
                                "- Le pagaré por adelantado 50 Zarra - Dolares",
                                "- Guau ... Eso me da una idea. ¿Y si te consigo a alguien para que te contrate ...?",
                                "- Pues te pagaré los 50 Zarra - Dolares de recompensa a tí.",
                                "- O.K. Ya veo tu desesperación, voy en busca de tu salvación, espera aquí ...",
                                "- ¡Espera un momento!. Toma, quédate mi tarjeta, por si encuentras algo ...",
                                "- Mmmm ... pos vale. Cuando tenga noticias, te las diré."};
    // The inventory before and after the director's card trade: the card is replaced by the
    // vividor's note, and the signed paper is untouched.
    const QStringList conTarjeta = {mechero, "Papel Firmado", "Tarjeta del director"};
    const QStringList conDinero = {mechero, "Papel Firmado", "50 Zarra-Dólares del vividor"};

    // DISCO-PUB takes scene 5 back to scene 1.
    fila("USAR DISCO-PUB", {.linea = "USAR DISCO-PUB", .antes = en(5), .despues = en(1), .fichero = "1.jpg"});
    fila("MIRAR VIVIDOR", {.linea = "MIRAR VIVIDOR", .antes = en(5), .respuesta = {"Parece que esté embalsamado ..."}});
    fila("MENTIR A VIVIDOR", {.linea = "MENTIR A VIVIDOR", .antes = en(5), .respuesta = listaA});
    fila("MIRAR TARAM-BAR RAMONÍN", {.linea = "MIRAR TARAM-BAR RAMONÍN", .antes = en(5),
                                     .respuesta = {"Es la entrada a un bar, dedicado al increible: 'Ramonín Tarambar'."}});
    // dinero goes from 1 to 2 and tarjetas stays at 1; the other order expects the same.
    fila("USAR VIVIDOR CON TARJETA DEL DIRECTOR", {.linea = "USAR VIVIDOR CON TARJETA DEL DIRECTOR",
                                                   .antes = en(5, {{Palabra::tarjetas, 1}, {Palabra::dinero, 1}}),
                                                   .objetos = conTarjeta, .respuesta = listaB,
                                                   .objetosDespues = conDinero,
                                                   .despues = en(5, {{Palabra::tarjetas, 1}, {Palabra::dinero, 2}})});
    fila("USAR TARJETA DEL DIRECTOR CON VIVIDOR", {.linea = "USAR TARJETA DEL DIRECTOR CON VIVIDOR",
                                                   .antes = en(5, {{Palabra::tarjetas, 1}, {Palabra::dinero, 1}}),
                                                   .objetos = conTarjeta, .respuesta = listaB,
                                                   .objetosDespues = conDinero,
                                                   .despues = en(5, {{Palabra::tarjetas, 1}, {Palabra::dinero, 2}})});
    // The reward already held: the card still goes and dinero still rises.
    fila("USAR TARJETA DEL DIRECTOR CON VIVIDOR, dinero ya tenido",
         {.linea = "USAR TARJETA DEL DIRECTOR CON VIVIDOR", .antes = en(5, {{Palabra::dinero, 1}}),
          .objetos = {mechero, "50 zarra-dólares del vividor", "Tarjeta del director"},
          .respuesta = {"Ya tengo de eso"},
          .objetosDespues = QStringList{mechero, "50 zarra-dólares del vividor"},
          .despues = en(5, {{Palabra::dinero, 2}})});
    // With tarjetas at 0 the first talk sets it to 1 and hands over the vividor's card.
    fila("HABLAR CON VIVIDOR, tarjetas 0", {.linea = "HABLAR CON VIVIDOR", .antes = en(5),
                                            .respuesta = listaC,
                                            .objetosDespues = QStringList{mechero, "Tarjeta"},
                                            .despues = en(5, {{Palabra::tarjetas, 1}})});
    // Only 1 blocks: 7 is treated like 0 and set back to 1.
    fila("HABLAR CON VIVIDOR, tarjetas 7", {.linea = "HABLAR CON VIVIDOR", .antes = en(5, {{Palabra::tarjetas, 7}}),
                                            .respuesta = listaC,
                                            .objetosDespues = QStringList{mechero, "Tarjeta"},
                                            .despues = en(5, {{Palabra::tarjetas, 1}})});
    // With tarjetas at 1 the talk gives one short line and nothing else.
    fila("HABLAR CON VIVIDOR, tarjetas 1", {.linea = "HABLAR CON VIVIDOR", .antes = en(5, {{Palabra::tarjetas, 1}}),
                                            .objetos = {mechero, "Tarjeta"},
                                            .respuesta = {"No tengo nada más que decirle"}});
    // The card is already held. The refusal replaces the whole talk, but tarjetas is still set to
    // 1.
    fila("HABLAR CON VIVIDOR, tarjeta ya tenida", {.linea = "HABLAR CON VIVIDOR", .antes = en(5),
                                                   .objetos = {mechero, "Tarjeta"},
                                                   .respuesta = {"Ya tengo de eso"},
                                                   .despues = en(5, {{Palabra::tarjetas, 1}})});
    // The bar's name, accent included, must match exactly for the move to scene 6.
    fila("USAR TARAM-BAR RAMONÍN", {.linea = "USAR TARAM-BAR RAMONÍN", .antes = en(5), .despues = en(6), .fichero = "6.jpg"});
    // DISCO-PUB can be used but has no look rule here.
    fila("MIRAR DISCO-PUB", {.linea = "MIRAR DISCO-PUB", .antes = en(5), .rechazo = true});
    fila("COGER VIVIDOR", {.linea = "COGER VIVIDOR", .antes = en(5), .rechazo = true});
    // A place cannot be talked to, even one that can be used.
    fila("HABLAR CON TARAM-BAR RAMONÍN", {.linea = "HABLAR CON TARAM-BAR RAMONÍN", .antes = en(5), .rechazo = true});
    // The card the vividor handed over is not accepted back; only the director's card trades with
    // him.
    fila("USAR TARJETA CON VIVIDOR", {.linea = "USAR TARJETA CON VIVIDOR", .antes = en(5, {{Palabra::tarjetas, 1}}),
                                      .objetos = {mechero, "Tarjeta"}, .rechazo = true});
}

void TestReglasEscenas::escena5()
{
    QFETCH(Caso, caso);
    comprobar(caso);
}

// ---------------------------------------------------------------- scene 6

void TestReglasEscenas::escena6_data()
{
    // Inventories for this scene are set per row because its two trades need different items.
    columnas();
    const QStringList listaA = {"- ¡He conocido al mayor actor de mi vida!.",
                                "- ¡Ja, ja!, ¿Y cómo se llama?",
                                "- Esto ... eh ... Johnny Calabazas",
                                "- ¡Mentiroso!, no existe ningún tal: 'Johnny Calabazas' en este mundo.",
                                "- Bueno ... pero estás perdiendo la oportunidad de hacerte famoso y rico ...",
                                "- ¡¡MENTIRA!!",
                                "- Venga ... si te mueres de ganas por contratarlo ...",
                                "- ¡¡Cabrón!!, está bién, toma mi tarjete a dásela a tu 'Johnny Calabazas'",
                                "- ¡Je, je!, está bién, no te arrepentirás ..."};
    const QStringList listaB = {"- Siempre quise tener un hijo como tú, listo, alto, GUAPO ...",
                                "- ¿¿SSII??",
                                "- ¡¡Que va!!, ¡si eres mas feo que mi culo!, era para reirme de tí."};
    const QStringList listaC = {"- ¿Cómo te atreves a interrumpir mi baile, no ves que estoy de celebración?",
                                "¡¡Vete de aquí!!"};
    const QStringList listaD = {"- Hola, ¿Qué te pasa?, tienes mala cara",
                                "- es que ... (Snif) estoy muy jodido ...",
                                "- ¿Por qué?",
                                "- Eso a tí no te importa, vete de aquí ...",
                                "- ¿Es que nadie te quiere?",
                                "- Algo así ... joder ... ¡¡¡déjame!!!",
                                "- ¡Serás capullo!, me largo."};
    const QStringList listaE = {"- ¿Sabes que es lo mejor que te puede pasar?",
                                "- ¡¿QUE?!",
                                "- Nada, porque eres un fracasado. ¡JA, JA, JA!"};
    const QStringList listaF = {"- ¿Cónoces a Mr. Zarrapio?",
                                "- Oh sí, (Snif) soy su gran admirador. Ojalá fuera como él. (Snif)",
                                "- Pues yo lo conozco personalmente",
                                "- Y una mierda ...",
                                "- ¡Mira capullo!, aquí tengo un autógrafo suyo, me dijo que te lo diera a tí personalmente",
                                "- ¿¿SSII??, ¡coño!, ¡¡¡alguien que se preocupa por mí!!!",
                                "- Pero como yo soy un cabrón, no te lo doy a no ser que me des todo tu dinero ... Ja, ja",
                                "- ¿¿PERO??. (Snif), está bién, toma, sólo tengo 50 Zarra dólares, cógelos",
                                "- ¡Ahí estás tú!, toma tu autógrafo y calla ..."};
    // The inventories before this scene's two trades: the plain card for the bailaor, and the
    // signed paper with the director's card for the deprimido.
    const QStringList conTarjeta = {mechero, "Papel Firmado", "Tarjeta"};
    const QStringList conFirma = {mechero, "Papel Firmado", "Tarjeta del director"};

    // The card swap leaves tarjetas at 1 and changes no other word; the other order expects the
    // same.
    fila("USAR BAILAOR CON TARJETA", {.linea = "USAR BAILAOR CON TARJETA", .antes = en(6, {{Palabra::tarjetas, 1}}),
                                      .objetos = conTarjeta, .respuesta = listaA,
                                      .objetosDespues = QStringList{mechero, "Papel Firmado", "Tarjeta del director"}});
    fila("USAR TARJETA CON BAILAOR", {.linea = "USAR TARJETA CON BAILAOR", .antes = en(6, {{Palabra::tarjetas, 1}}),
                                      .objetos = conTarjeta, .respuesta = listaA,
                                      .objetosDespues = QStringList{mechero, "Papel Firmado", "Tarjeta del director"}});
    // "TARJETA" takes the show-off's card only, never the director's.
    fila("USAR TARJETA CON BAILAOR, la del director ya tenida",
         {.linea = "USAR TARJETA CON BAILAOR", .antes = en(6),
          .objetos = {mechero, "Tarjeta del director", "Tarjeta"},
          .respuesta = {"Ya tengo de eso"},
          .objetosDespues = QStringList{mechero, "Tarjeta del director"}});
    fila("MIRAR BAILAOR", {.linea = "MIRAR BAILAOR", .antes = en(6),
                           .respuesta = {"Que bicho mas rao, y más feo, joder ..."}});
    // The look at this waiter differs from the one in scene 2, so the rule belongs to each scene.
    fila("MIRAR CAMARERO", {.linea = "MIRAR CAMARERO", .antes = en(6), .respuesta = {"Tiene los ojos tuertos"}});
    fila("MENTIR A CAMARERO", {.linea = "MENTIR A CAMARERO", .antes = en(6), .respuesta = listaB});
    // SALIDA here leads to scene 5, not to 1 as in scene 2.
    fila("USAR SALIDA", {.linea = "USAR SALIDA", .antes = en(6), .despues = en(5), .fichero = "5.jpg"});
    fila("MENTIR A BAILAOR", {.linea = "MENTIR A BAILAOR", .antes = en(6),
                              .respuesta = {"- ¡¡Que me dejes en paz, coño, que estoy de celebración!!"}});
    fila("HABLAR CON BAILAOR", {.linea = "HABLAR CON BAILAOR", .antes = en(6), .respuesta = listaC});
    // This waiter's talk opens the Camarero window. The empty respuesta means the stale line is
    // cleared.
    fila("HABLAR CON CAMARERO", {.linea = "HABLAR CON CAMARERO", .antes = en(6), .ventana = Ventana::Camarero});
    // Talking to the deprimido gives seven lines and changes nothing; only the signed paper
    // trades.
    fila("HABLAR CON DEPRIMIDO", {.linea = "HABLAR CON DEPRIMIDO", .antes = en(6), .respuesta = listaD});
    fila("MENTIR A DEPRIMIDO", {.linea = "MENTIR A DEPRIMIDO", .antes = en(6), .respuesta = listaE});
    // dinero goes from 0 to 1 here and from 2 to 3 in the next row, so the trade adds one to
    // whatever dinero holds.
    fila("USAR DEPRIMIDO CON PAPEL FIRMADO", {.linea = "USAR DEPRIMIDO CON PAPEL FIRMADO", .antes = en(6),
                                              .objetos = conFirma, .respuesta = listaF,
                                              .objetosDespues = QStringList{mechero, "Tarjeta del director",
                                                                            "50 Zarra-Dólares del deprimido"},
                                              .despues = en(6, {{Palabra::dinero, 1}})});
    fila("USAR PAPEL FIRMADO CON DEPRIMIDO", {.linea = "USAR PAPEL FIRMADO CON DEPRIMIDO", .antes = en(6, {{Palabra::dinero, 2}}),
                                              .objetos = conFirma, .respuesta = listaF,
                                              .objetosDespues = QStringList{mechero, "Tarjeta del director",
                                                                            "50 Zarra-Dólares del deprimido"},
                                              .despues = en(6, {{Palabra::dinero, 3}})});
    // Talking to the deprimido and lying to him both work, but looking at him has no rule.
    fila("MIRAR DEPRIMIDO", {.linea = "MIRAR DEPRIMIDO", .antes = en(6), .rechazo = true});
    // Scene 2's exit can be looked at; this one cannot.
    fila("MIRAR SALIDA", {.linea = "MIRAR SALIDA", .antes = en(6), .rechazo = true});
    // The bailaor takes only the plain card. The director's card and the signed paper are both
    // refused.
    fila("USAR BAILAOR CON TARJETA DEL DIRECTOR", {.linea = "USAR BAILAOR CON TARJETA DEL DIRECTOR", .antes = en(6),
                                                   .objetos = conFirma, .rechazo = true});
    fila("USAR PAPEL FIRMADO CON BAILAOR", {.linea = "USAR PAPEL FIRMADO CON BAILAOR", .antes = en(6),
                                            .objetos = conFirma, .rechazo = true});
    // The Bicho appears only in scene 2, so naming it here draws a refusal.
    fila("MIRAR BICHO", {.linea = "MIRAR BICHO", .antes = en(6), .rechazo = true});
}

void TestReglasEscenas::escena6()
{
    QFETCH(Caso, caso);
    comprobar(caso);
}

// ---------------------------------------------------------------- scene 7

void TestReglasEscenas::escena7_data()
{
    columnas();
    // The first line comes from webDelAutor, so the row expects whatever text that function
    // returns.
    const QStringList listaA = {zw::reglas::webDelAutor(),
                                "Web de Trombulenco Juegos, y una de las páginas que más me gustó visitar ..."};
    const QStringList listaB = {"¡Aquí hay 50 Zarra-Dólares escondidos en este ladrillo.",
                                "Seguramente serán del tipo este del cubo de basura ...",
                                "Tendré que distraerle para poder cogerlos sin que él se entere.",
                                "- ¡Mira, un ojete conduciendo un autobus!",
                                "- ¿¿SI TIO??, ¿¿dónde??",
                                "- Esto ... creo que me he equivocado, era un elefante ...",
                                "- Oh ... Suele pasar, tú tranquilo."};
    const QStringList listaC = {"- Hola, ¿Se puede saber que cojones haces dentro de un cubo de basura?",
                                "- ¿Es que no lo ves?, esta puta sociedad no le importa que me muera ...",
                                "- ¿Por qué?",
                                "- Pues porque a los pobres como yo, los dejan palmarla en las putas esquinas.",
                                "- ¿Y vives en un cubo de basura?",
                                "- Oh, sí, al final, te acostumbras, incluso te amoldas a este.",
                                "- Sí, ¿es que le pones muebles al cubo de basura?, ¡ja, ja!",
                                "- ¡NO!, pero una televisión, con Tele Zarrapio, sí.",
                                "- ¡Joder!, ¡¡como a canbiado el mundo!!"};
    const QStringList listaD = {"- ¡Mira!, tengo un boleto de lotería premiado, y te lo regalo",
                                "- ¡¡ENSERIO!!",
                                "- No, sólo te lo digo para joderte ..."};
    // The tramp's note, the only item the hole gives.
    const QString vagabundo = QStringLiteral("50 Zarra-Dólares del Vagabundo");
    // The same line whatever yano holds, as the two look rows show.
    const QStringList agujero = {"Veo algo dentro, pero a simple vista, no sé que será ..."};

    // CIUDAD leads from scene 7 back to 3, as it does from scene 1.
    fila("USAR CIUDAD", {.linea = "USAR CIUDAD", .antes = en(7), .despues = en(3), .fichero = "3.jpg"});
    fila("MIRAR PUBLICIDAD", {.linea = "MIRAR PUBLICIDAD", .antes = en(7), .respuesta = listaA});
    // With yano at 0 the hole sets yano to 1, adds one to dinero and gives the tramp's note.
    fila("COGER AGUJERO, yano 0", {.linea = "COGER AGUJERO", .antes = en(7),
                                   .respuesta = listaB,
                                   .objetosDespues = QStringList{mechero, vagabundo},
                                   .despues = en(7, {{Palabra::yano, 1}, {Palabra::dinero, 1}})});
    // dinero goes from 2 to 3, the value the guard needs in scene 4.
    fila("COGER AGUJERO, yano 0, dinero 2", {.linea = "COGER AGUJERO", .antes = en(7, {{Palabra::dinero, 2}}),
                                             .respuesta = listaB,
                                             .objetosDespues = QStringList{mechero, vagabundo},
                                             .despues = en(7, {{Palabra::yano, 1}, {Palabra::dinero, 3}})});
    // Only 1 blocks: yano 3 behaves like 0 and is set back to 1.
    fila("COGER AGUJERO, yano 3", {.linea = "COGER AGUJERO", .antes = en(7, {{Palabra::yano, 3}}),
                                   .respuesta = listaB,
                                   .objetosDespues = QStringList{mechero, vagabundo},
                                   .despues = en(7, {{Palabra::yano, 1}, {Palabra::dinero, 1}})});
    // With yano at 1 the hole is empty and nothing changes.
    fila("COGER AGUJERO, yano 1", {.linea = "COGER AGUJERO", .antes = en(7, {{Palabra::yano, 1}, {Palabra::dinero, 1}}),
                                   .objetos = {mechero, vagabundo},
                                   .respuesta = {"Ya no hay nada que coger ..."}});
    // The note is already held. The refusal replaces the text, but yano and dinero still move.
    fila("COGER AGUJERO, dinero ya tenido", {.linea = "COGER AGUJERO", .antes = en(7),
                                             .objetos = {mechero, vagabundo},
                                             .respuesta = {"Ya tengo de eso"},
                                             .despues = en(7, {{Palabra::yano, 1}, {Palabra::dinero, 1}})});
    fila("MIRAR AGUJERO, yano 0", {.linea = "MIRAR AGUJERO", .antes = en(7), .respuesta = agujero});
    fila("MIRAR AGUJERO, yano 1", {.linea = "MIRAR AGUJERO", .antes = en(7, {{Palabra::yano, 1}}), .respuesta = agujero});
    fila("MIRAR VAGABUNDO", {.linea = "MIRAR VAGABUNDO", .antes = en(7),
                             .respuesta = {"Está dentro de un cubo de basura ..."}});
    // Nine lines for talking to the tramp, with no change to items or words.
    fila("HABLAR CON VAGABUNDO", {.linea = "HABLAR CON VAGABUNDO", .antes = en(7), .respuesta = listaC});
    fila("MENTIR A VAGABUNDO", {.linea = "MENTIR A VAGABUNDO", .antes = en(7), .respuesta = listaD});
    // CIUDAD can be used from here but has no look rule.
    fila("MIRAR CIUDAD", {.linea = "MIRAR CIUDAD", .antes = en(7), .rechazo = true});
    fila("COGER VAGABUNDO", {.linea = "COGER VAGABUNDO", .antes = en(7), .rechazo = true});
    fila("COGER PUBLICIDAD", {.linea = "COGER PUBLICIDAD", .antes = en(7), .rechazo = true});
    // The lighter has no rule with the tramp or the hole, in the orders shown.
    fila("USAR MECHERO CON VAGABUNDO", {.linea = "USAR MECHERO CON VAGABUNDO", .antes = en(7), .rechazo = true});
    fila("USAR AGUJERO CON MECHERO", {.linea = "USAR AGUJERO CON MECHERO", .antes = en(7), .rechazo = true});
}

void TestReglasEscenas::escena7()
{
    QFETCH(Caso, caso);
    // The first expected line of the MIRAR PUBLICIDAD row comes from webDelAutor, so that function
    // must return text for the row to check anything.
    QVERIFY(!zw::reglas::webDelAutor().isEmpty());
    comprobar(caso);
}

// ---------------------------------------------------------------- order of effects

// Each inventory change, with the progress words other than pantalla that are
// not 0 at that moment: shows whether a flag or dinero moved before or after it.
void TestReglasEscenas::ordenDeLosEfectos_data()
{
    // The scene to start in, the line, the inventory before it, and the expected trace of changes
    // in order.
    QTest::addColumn<int>("escena");
    QTest::addColumn<QString>("linea");
    QTest::addColumn<QStringList>("objetos");
    QTest::addColumn<QStringList>("cambios");

    // The flag is already 1 when the dust is added, so it is set first.
    QTest::newRow("ladrillo: flag, then the dust") << 1 << "COGER LADRILLO" << QStringList{}
                                                    << QStringList{"+Polvo de ladrillo (ladrill=1)"};
    // The dust is taken, then the gum, and only then is the new gum given. The row runs in scene
    // 1, so this rule is expected to work there as well.
    QTest::newRow("chicle y polvo: two takes, then the give") << 1 << "USAR POLVO DE LADRILLO CON CHICLE MASTICADO"
                                                              << QStringList{"Polvo de ladrillo", "Chicle Masticado"}
                                                              << QStringList{"-Polvo de ladrillo ()", "-Chicle Masticado ()",
                                                                             "+Chicle de ladrillo ()"};
    // The plain paper goes before the signed one arrives, and no word is involved.
    QTest::newRow("papel firmado: take, then give") << 2 << "USAR PAPEL CON BICHO" << QStringList{"Papel"}
                                                    << QStringList{"-Papel ()", "+Papel Firmado ()"};
    QTest::newRow("camarero: take, then give") << 2 << "USAR CHICLE SABOR MIERDA CON CAMARERO"
                                               << QStringList{"Chicle sabor mierda"}
                                               << QStringList{"-Chicle sabor mierda ()", "+Agua ()"};
    // Both changes show no words, so nohables is set only after the paper is given.
    QTest::newRow("agua: take, give, then the flag") << 2 << "USAR AGUA CON BICHO" << QStringList{"Agua"}
                                                     << QStringList{"-Agua ()", "+Papel ()"};
    QTest::newRow("alcantarilla: take, then give") << 3 << "USAR CHICLE DE LADRILLO CON ALCANTARILLA"
                                                   << QStringList{"Chicle de ladrillo"}
                                                   << QStringList{"-Chicle de ladrillo ()", "+Chicle sabor mierda ()"};
    // The note comes before the card goes, and dinero, still 0 at both changes, moves only
    // afterwards.
    QTest::newRow("vividor: give, take, then dinero") << 5 << "USAR TARJETA DEL DIRECTOR CON VIVIDOR"
                                                      << QStringList{"Tarjeta del director"}
                                                      << QStringList{"+50 Zarra-Dólares del vividor ()",
                                                                     "-Tarjeta del director ()"};
    // tarjetas is already 1 when the card arrives.
    QTest::newRow("tarjeta: flag, then the card") << 5 << "HABLAR CON VIVIDOR" << QStringList{}
                                                  << QStringList{"+Tarjeta (tarjetas=1)"};
    // Here the new card is given before the old one is taken, the opposite of the paper swap.
    QTest::newRow("bailaor: give, then take") << 6 << "USAR TARJETA CON BAILAOR" << QStringList{"Tarjeta"}
                                              << QStringList{"+Tarjeta del director ()", "-Tarjeta ()"};
    // As with the vividor, the note arrives first, the paper goes next, and dinero moves after
    // both.
    QTest::newRow("deprimido: give, take, then dinero") << 6 << "USAR PAPEL FIRMADO CON DEPRIMIDO"
                                                        << QStringList{"Papel Firmado"}
                                                        << QStringList{"+50 Zarra-Dólares del deprimido ()",
                                                                       "-Papel Firmado ()"};
    // The note shows no words, so yano and dinero are set after it.
    QTest::newRow("agujero: give, then yano and dinero") << 7 << "COGER AGUJERO" << QStringList{}
                                                         << QStringList{"+50 Zarra-Dólares del Vagabundo ()"};
}

void TestReglasEscenas::ordenDeLosEfectos()
{
    QFETCH(int, escena);
    QFETCH(QString, linea);
    QFETCH(QStringList, objetos);
    QFETCH(QStringList, cambios);

    // The row's objects are appended in the order of the local list, which the handlers below use
    // to name removed entries.
    zw::Juego juego;
    for (const QString &o : std::as_const(objetos))
        juego.anexarObjeto(o);
    // Every progress word starts at 0, so any word in the trace was set by the line itself.
    juego.ponerEstado(en(escena));

    // Reads the live state each time a signal fires, so a word shows only if it was set before
    // that change. It gives " (ladrill=1)", or " ()" when every word is 0.
    const auto palabras = [&juego] {
        QStringList puestas;
        for (const auto &[p, nombre] : {std::pair{Palabra::ladrill, "ladrill"}, {Palabra::nohables, "nohables"},
                                        {Palabra::tarjetas, "tarjetas"}, {Palabra::dinero, "dinero"},
                                        {Palabra::yano, "yano"}}) {
            if (juego.estado()[p] != 0)
                puestas << QStringLiteral("%1=%2").arg(QLatin1String(nombre)).arg(juego.estado()[p]);
        }
        return QStringLiteral(" (%1)").arg(puestas.join(QLatin1Char(' ')));
    };
    QStringList vistos;
    // Records each added name together with the words at that moment.
    connect(&juego, &zw::Juego::objetosAnexados, this, [&](const QStringList &nombres) {
        for (const QString &nombre : nombres)
            vistos << QLatin1Char('+') + nombre + palabras();
    });
    // objetoQuitado gives only an index, so the name is read from the local copy before that entry
    // is removed.
    connect(&juego, &zw::Juego::objetoQuitado, this, [&](int indice) {
        vistos << QLatin1Char('-') + objetos.at(indice) + palabras();
        // Removing it keeps later indexes aligned with the game's inventory.
        objetos.removeAt(indice);
    });
    // Appends added names to the local copy, so indexes from later removals still name the right
    // entry.
    connect(&juego, &zw::Juego::objetosAnexados, this, [&](const QStringList &nombres) { objetos << nombres; });

    juego.ponerAcciones(linea);
    juego.ejecutarAccion();
    // The whole trace is compared at once: which changes happened, their order, and the words
    // beside each.
    QCOMPARE(vistos, cambios);
}

// ---------------------------------------------------------------- changes of scene

// The same line once more, now in the scene it led to, is answered by that
// scene, which has no such way out.
void TestReglasEscenas::laEscenaNuevaContesta_data()
{
    // The starting scene, the way-out line, the scene it must reach and the picture it must ask
    // for.
    QTest::addColumn<int>("desde");
    QTest::addColumn<QString>("linea");
    QTest::addColumn<int>("hasta");
    QTest::addColumn<QString>("fichero");

    // Lines are tried from every scene they lead out of: CIUDAD from 1 and 7, CALLE from 3 and 4,
    // SALIDA from 6 and 2, each reaching a different scene.
    QTest::newRow("USAR CIUDAD, 1 a 3")     << 1 << "USAR CIUDAD"     << 3 << "3.jpg";
    QTest::newRow("USAR CIUDAD, 7 a 3")     << 7 << "USAR CIUDAD"     << 3 << "3.jpg";
    QTest::newRow("USAR CALLE, 3 a 1")      << 3 << "USAR CALLE"      << 1 << "1.jpg";
    QTest::newRow("USAR CALLE, 4 a 1")      << 4 << "USAR CALLE"      << 1 << "1.jpg";
    QTest::newRow("USAR SALIDA, 6 a 5")     << 6 << "USAR SALIDA"     << 5 << "5.jpg";
    QTest::newRow("USAR SALIDA, 2 a 1")     << 2 << "USAR SALIDA"     << 1 << "1.jpg";
    QTest::newRow("USAR PUERTA, 1 a 2")     << 1 << "USAR PUERTA"     << 2 << "2.jpg";
    QTest::newRow("USAR CALLEJÓN, 1 a 4")   << 1 << "USAR CALLEJÓN"   << 4 << "4.JPG";
    QTest::newRow("USAR RINCONCITO, 3 a 7") << 3 << "USAR RINCONCITO" << 7 << "7.jpg";
    QTest::newRow("USAR DISCO-PUB, 5 a 1")  << 5 << "USAR DISCO-PUB"  << 1 << "1.jpg";
}

void TestReglasEscenas::laEscenaNuevaContesta()
{
    QFETCH(int, desde);
    QFETCH(QString, linea);
    QFETCH(int, hasta);
    QFETCH(QString, fichero);

    zw::Juego juego;
    QStringList pedidos;
    // Records each picture asked for, to check that the move asks for one and the refusal asks for
    // none.
    anotarEscenas(juego, pedidos);
    juego.ponerEstado(en(desde));
    juego.ponerAcciones(linea);
    juego.ejecutarAccion();
    // After the move, the line leaves no reply and exactly one picture request.
    QCOMPARE(juego.estado()[Palabra::pantalla], qint16(hasta));
    QCOMPARE(juego.resultado(), QStringList());
    QCOMPARE(pedidos, QStringList{fichero});

    // The action line is still set after running, so a second call runs the same line again, now
    // in scene `hasta`.
    juego.ejecutarAccion();
    // The new scene has no rule for the line, so it draws a refusal and stays where it is.
    QVERIFY(esRechazo(juego.resultado()));
    QCOMPARE(juego.estado()[Palabra::pantalla], qint16(hasta));
    // Still one picture: the refusal asked for none.
    QCOMPARE(pedidos, QStringList{fichero});
}

QTEST_GUILESS_MAIN(TestReglasEscenas)
#include "test_reglas_escenas.moc"
