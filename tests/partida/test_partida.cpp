/*
 * Tests the Windows-1252 conversion, the save-file writer and reader, and loading and saving a
 * Juego through cargar, guardar, leerGuardada and aplicar. A save is a count line, one item per
 * line, then six comma-separated words. Data-driven cases pin exact bytes, the reader's lenient
 * field rules, the line reported on failure, round trips, the size limit tamanoMaximo, and inputs
 * that are huge, binary or random. Qt Test calls init before every test, so each test gets
 * carpetaNueva before it uses the inherited ruta. A refused load is checked for leaving both the
 * game and the signals untouched.
 */
#include "comun.h"
#include "escenas.h"
#include "juego.h"
#include "partida.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace zw;
using namespace zw::partida;
using namespace prueba;

// Registers Motivo with Qt's meta-type system so a value of it can be held in a QVariant.
Q_DECLARE_METATYPE(zw::partida::Motivo)

namespace {

// Result of one read through leerBytes. It holds whether leer succeeded, the items in the order
// the callback reported them, and the six words as a list.
struct Leido {
    bool ok = false;
    QStringList objetos;
    QList<int> palabras;
};

// Must equal the start value in leerBytes: a failed read that expects these words shows that leer
// left the words unwritten.
const QList<int> centinela = {-9, -9, -9, -9, -9, -9};

// Starts the words at -9 so a test can tell whether leer wrote them. Items are collected as the
// callback sees them, so items read before a failure still appear; for example, "faltan palabras"
// yields Mechero yet keeps the sentinel.
Leido leerBytes(QByteArrayView datos)
{
    Leido r;
    Palabras p = {-9, -9, -9, -9, -9, -9};
    r.ok = bool(leer(datos, [&r](const QString &o) { r.objetos.append(o); }, p));
    r.palabras = comoLista(p);
    return r;
}

} // namespace

// The file format, its reader and writer, and loading a saved game.
class TestPartida : public QObject, EnCarpetaNueva
{
    Q_OBJECT

private slots:
    void init();

    void codigoDePagina_data();
    void codigoDePagina();
    void todosLosBytesVuelven();
    void sinByteEnLaPagina_data();
    void sinByteEnLaPagina();

    void escribe_data();
    void escribe();
    void partidaNuevaByteAByte();

    void lee_data();
    void lee();
    void lectorCampoACampo();
    void lineaDelFallo_data();
    void lineaDelFallo();

    void idaYVuelta_data();
    void idaYVuelta();
    void cargaSinFichero();
    void cargaSinFicheroAntesDeJugar();
    void cargaFallida_data();
    void cargaFallida();
    void cargaEscenaSinImagen();
    void cargaNoTocaElConstructor();
    void cargaAvisaALaVentana();
    void cargaFicheroDemasiadoGrande();
    void cargaLeeSoloHastaLaSextaPalabra();
    void todoLoGuardadoSeCarga();

    void robustez_data();
    void robustez();
    void cuentaEnormeConCienMegas();
    void cienMegasSinSeparadores();
    void basuraAleatoria();
};

// carpetaNueva runs afresh before each test function, so no test reads a file another one left at
// ruta.
void TestPartida::init()
{
    carpetaNueva();
}

// Each row pairs a byte with the code point it must decode to and encode from. The gap bytes 0x81,
// 0x8D, 0x8F, 0x90 and 0x9D are expected to map to the C1 control of the same number, so every
// byte has a character.
void TestPartida::codigoDePagina_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("caracter");

    QTest::newRow("nul") << 0x00 << 0x0000;
    QTest::newRow("A") << 0x41 << 0x0041;
    QTest::newRow("DEL") << 0x7F << 0x007F;
    QTest::newRow("euro") << 0x80 << 0x20AC;
    QTest::newRow("hueco 81") << 0x81 << 0x0081;
    QTest::newRow("comilla baja") << 0x82 << 0x201A;
    QTest::newRow("puntos") << 0x85 << 0x2026;
    QTest::newRow("S caron") << 0x8A << 0x0160;
    QTest::newRow("OE") << 0x8C << 0x0152;
    QTest::newRow("hueco 8D") << 0x8D << 0x008D;
    QTest::newRow("Z caron") << 0x8E << 0x017D;
    QTest::newRow("hueco 8F") << 0x8F << 0x008F;
    QTest::newRow("hueco 90") << 0x90 << 0x0090;
    QTest::newRow("comilla 93") << 0x93 << 0x201C;
    QTest::newRow("raya") << 0x97 << 0x2014;
    QTest::newRow("marca") << 0x99 << 0x2122;
    QTest::newRow("hueco 9D") << 0x9D << 0x009D;
    QTest::newRow("Y dieresis") << 0x9F << 0x0178;
    QTest::newRow("espacio duro") << 0xA0 << 0x00A0;
    QTest::newRow("abre pregunta") << 0xBF << 0x00BF;
    QTest::newRow("abre exclamacion") << 0xA1 << 0x00A1;
    QTest::newRow("O aguda") << 0xD3 << 0x00D3;
    QTest::newRow("enye") << 0xF1 << 0x00F1;
    QTest::newRow("o aguda") << 0xF3 << 0x00F3;
    QTest::newRow("y dieresis") << 0xFF << 0x00FF;
}

void TestPartida::codigoDePagina()
{
    QFETCH(int, byte);
    QFETCH(int, caracter);
    // One byte and one UTF-16 unit, checked in both directions.
    const QByteArray bytes(1, char(byte));
    const QString texto = QString(QChar(char16_t(caracter)));
    QCOMPARE(deWindows1252(bytes), texto);
    QCOMPARE(aWindows1252(texto), bytes);
}

// All 256 bytes must decode to exactly 256 units and encode back unchanged; the gap mapping is
// what lets every byte return.
void TestPartida::todosLosBytesVuelven()
{
    QByteArray todos;
    for (int b = 0; b < 256; ++b)
        todos.append(char(b));
    const QString texto = deWindows1252(todos);
    QCOMPARE(texto.size(), 256);
    QCOMPARE(aWindows1252(texto), todos);
}

// Characters with no byte become one '?'. U+0080 and U+009F fail too, because 0x80 and 0x9F
// already stand for € and Ÿ. A character outside the basic plane is two UTF-16 units yet gives a
// single '?', and so does a lone surrogate.
void TestPartida::sinByteEnLaPagina_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("U+0080") << QString(QChar(0x0080)) << QByteArray("?");
    QTest::newRow("U+009F") << QString(QChar(0x009F)) << QByteArray("?");
    QTest::newRow("A macron") << QStringLiteral("\u0100") << QByteArray("?");
    QTest::newRow("kanji entre letras") << QStringLiteral("a\u4E2Db") << QByteArray("a?b");
    QTest::newRow("fuera del plano basico") << QStringLiteral("x\U0001F600y") << QByteArray("x?y");
    QTest::newRow("suplente suelto") << QString(QChar(0xD800)) << QByteArray("?");
}

void TestPartida::sinByteEnLaPagina()
{
    QFETCH(QString, texto);
    QFETCH(QByteArray, bytes);
    QCOMPARE(aWindows1252(texto), bytes);
}

// Expected output: the count, each item in double quotes on its own line, then the six words, with
// every line ended by CR LF and the text in Windows-1252. For example, ó becomes byte F3, and the
// words span -32768 to 32767.
void TestPartida::escribe_data()
{
    QTest::addColumn<QStringList>("objetos");
    QTest::addColumn<QList<int>>("palabras");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("inventario vacio")
        << QStringList() << QList<int>{3, 1, 0, 0, 0, 0}
        << QByteArray("0\r\n3,1,0,0,0,0\r\n");
    QTest::newRow("acento en F3")
        << QStringList{QStringLiteral("Mechero"), QStringLiteral("50 Zarra-Dólares del vividor")}
        << QList<int>{7, 1, 1, 1, 1, 1}
        << QByteArray("2\r\n\"Mechero\"\r\n\"50 Zarra-D\xF3lares del vividor\"\r\n7,1,1,1,1,1\r\n");
    QTest::newRow("negativos y extremos")
        << QStringList{objeto::Agua} << QList<int>{-1, 32767, -32768, 0, 3, 10}
        << QByteArray("1\r\n\"Agua\"\r\n-1,32767,-32768,0,3,10\r\n");
    QTest::newRow("enye y euro")
        << QStringList{QStringLiteral("Piñata de 5 €")} << QList<int>{2, 0, 0, 0, 0, 0}
        << QByteArray("1\r\n\"Pi\xF1" "ata de 5 \x80\"\r\n2,0,0,0,0,0\r\n");
    // Inside the quotes, the comma and the leading and trailing blanks are written verbatim.
    QTest::newRow("blancos y coma dentro")
        << QStringList{QStringLiteral("  uno, dos  ")} << QList<int>{1, 0, 0, 0, 0, 0}
        << QByteArray("1\r\n\"  uno, dos  \"\r\n1,0,0,0,0,0\r\n");
}

void TestPartida::escribe()
{
    QFETCH(QStringList, objetos);
    QFETCH(QList<int>, palabras);
    QFETCH(QByteArray, bytes);
    // escribir takes the items and a state built from the six words by estadoCon.
    QCOMPARE(escribir(objetos, estadoCon(palabras)), bytes);
}

// Saving a game that was never started starts it first, so the file holds the started game rather
// than an empty one.
void TestPartida::partidaNuevaByteAByte()
{
    Juego j;
    QVERIFY(!j.iniciado());
    QVERIFY(guardar(j, ruta));
    QVERIFY(j.iniciado());
    const QByteArray esperado = QByteArray::fromHex("310D0A"
                                                    "224D65636865726F220D0A"
                                                    "312C302C302C302C302C300D0A");
    QCOMPARE(leerFichero(ruta), esperado);
}

// The good rows cover the accepted forms. CR LF, a lone LF and a lone CR each end a line; commas
// and line ends both separate fields; leading blanks are skipped; and reading stops after the
// sixth word.
void TestPartida::lee_data()
{
    QTest::addColumn<QByteArray>("datos");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("objetos");
    QTest::addColumn<QList<int>>("palabras");

    // Failed rows expect the words untouched.
    const QList<int> nada = centinela;

    QTest::newRow("partida nueva")
        << QByteArray("1\r\n\"Mechero\"\r\n1,0,0,0,0,0\r\n") << true
        << QStringList{QStringLiteral("Mechero")} << QList<int>{1, 0, 0, 0, 0, 0};
    QTest::newRow("solo LF")
        << QByteArray("1\n\"Mechero\"\n2,1,0,0,0,0\n") << true
        << QStringList{QStringLiteral("Mechero")} << QList<int>{2, 1, 0, 0, 0, 0};
    QTest::newRow("solo CR")
        << QByteArray("1\r\"Mechero\"\r2,1,0,0,0,0\r") << true
        << QStringList{QStringLiteral("Mechero")} << QList<int>{2, 1, 0, 0, 0, 0};
    QTest::newRow("todo con comas")
        << QByteArray("2,\"a\",\"b\",1,2,3,4,5,6") << true
        << QStringList{QStringLiteral("a"), QStringLiteral("b")} << QList<int>{1, 2, 3, 4, 5, 6};
    QTest::newRow("todo en lineas")
        << QByteArray("1\r\nx\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n") << true
        << QStringList{QStringLiteral("x")} << QList<int>{1, 2, 3, 4, 5, 6};
    // The last field may end at the end of the data.
    QTest::newRow("sin fin de linea al final")
        << QByteArray("0\r\n4,0,0,0,0,-3") << true
        << QStringList() << QList<int>{4, 0, 0, 0, 0, -3};
    QTest::newRow("blancos delante")
        << QByteArray("  2\r\n \t\"Agua\"\r\n   Papel\r\n 1, 2,\t3,  4,5, 6\r\n") << true
        << QStringList{QStringLiteral("Agua"), QStringLiteral("Papel")} << QList<int>{1, 2, 3, 4, 5, 6};
    QTest::newRow("blancos detras de numeros")
        << QByteArray("1 \r\nz\r\n1 ,2\t,3,4,5,6 \r\n") << true
        << QStringList{QStringLiteral("z")} << QList<int>{1, 2, 3, 4, 5, 6};
    // An unquoted item keeps its trailing blank and any inner quotes, while "" is an empty item.
    QTest::newRow("sin comillas guarda blancos finales y comillas internas")
        << QByteArray("2\r\nMe \"chero\" \r\n\"\"\r\n1,0,0,0,0,0\r\n") << true
        << QStringList{QStringLiteral("Me \"chero\" "), QString()} << QList<int>{1, 0, 0, 0, 0, 0};
    QTest::newRow("entre comillas guarda comas y blancos")
        << QByteArray("1\r\n\" uno, dos \"\r\n1,0,0,0,0,0\r\n") << true
        << QStringList{QStringLiteral(" uno, dos ")} << QList<int>{1, 0, 0, 0, 0, 0};
    QTest::newRow("entre comillas cruza la linea")
        << QByteArray("1\r\n\"uno\r\ndos\"\r\n1,0,0,0,0,0\r\n") << true
        << QStringList{QStringLiteral("uno\r\ndos")} << QList<int>{1, 0, 0, 0, 0, 0};
    // Text after a closing quote is dropped up to the next separator, so " fresca" is lost.
    QTest::newRow("tras la comilla de cierre se descarta hasta el separador")
        << QByteArray("1\r\n\"Agua\" fresca\r\n1,0,0,0,0,0\r\n") << true
        << QStringList{QStringLiteral("Agua")} << QList<int>{1, 0, 0, 0, 0, 0};
    QTest::newRow("campo vacio es cadena vacia")
        << QByteArray("2\r\n,\r\n1,0,0,0,0,0\r\n") << true
        << QStringList{QString(), QString()} << QList<int>{1, 0, 0, 0, 0, 0};
    // Nothing after the sixth word is read, not even an unclosed quote.
    QTest::newRow("lo que sigue se ignora")
        << QByteArray("0\r\n1,0,0,0,0,0,basura\r\n\"sin cerrar") << true
        << QStringList() << QList<int>{1, 0, 0, 0, 0, 0};
    // Signs, leading zeros and a quoted number are accepted: 007 gives 7, -0 gives 0, and "5"
    // gives 5.
    QTest::newRow("numeros con signo, ceros y comillas")
        << QByteArray("+1\r\nx\r\n007,-0,\"5\",-32768,32767,+2\r\n") << true
        << QStringList{QStringLiteral("x")} << QList<int>{7, 0, 5, -32768, 32767, 2};
    // A negative count reads no items, so the next six fields are taken as the words.
    QTest::newRow("cuenta negativa no lee objetos")
        << QByteArray("-3\r\n1,0,0,0,0,0\r\n") << true
        << QStringList() << QList<int>{1, 0, 0, 0, 0, 0};
    QTest::newRow("acentos")
        << QByteArray("1\r\n\"50 Zarra-D\xF3lares del vividor\"\r\n6,1,1,1,2,1\r\n") << true
        << QStringList{QStringLiteral("50 Zarra-Dólares del vividor")} << QList<int>{6, 1, 1, 1, 2, 1};

    // Failing rows still list the items reported before the failure.
    QTest::newRow("vacio") << QByteArray() << false << QStringList() << nada;
    QTest::newRow("solo blancos") << QByteArray("   \t ") << false << QStringList() << nada;
    // With a count of 3 and one item line, the first two words are read as items "1" and "0",
    // leaving four words where six are needed.
    QTest::newRow("cuenta mayor que las lineas")
        << QByteArray("3\r\n\"Mechero\"\r\n1,0,0,0,0,0\r\n") << false
        << QStringList{QStringLiteral("Mechero"), QStringLiteral("1"), QStringLiteral("0")} << nada;
    QTest::newRow("faltan palabras")
        << QByteArray("1\r\n\"Mechero\"\r\n1,0,0,0,0\r\n") << false
        << QStringList{QStringLiteral("Mechero")} << nada;
    QTest::newRow("cuenta no numerica")
        << QByteArray("uno\r\n\"Mechero\"\r\n1,0,0,0,0,0\r\n") << false << QStringList() << nada;
    QTest::newRow("cuenta vacia")
        << QByteArray("\r\n\"Mechero\"\r\n1,0,0,0,0,0\r\n") << false << QStringList() << nada;
    // 32768 is one past the largest 16-bit value the count may take.
    QTest::newRow("cuenta desbordada")
        << QByteArray("32768\r\n\"Mechero\"\r\n1,0,0,0,0,0\r\n") << false << QStringList() << nada;
    QTest::newRow("palabra no numerica")
        << QByteArray("1\r\n\"Mechero\"\r\n1,0,x,0,0,0\r\n") << false
        << QStringList{QStringLiteral("Mechero")} << nada;
    QTest::newRow("palabra con decimales")
        << QByteArray("1\r\n\"Mechero\"\r\n1,0,0,0,0,1.5\r\n") << false
        << QStringList{QStringLiteral("Mechero")} << nada;
    QTest::newRow("palabra vacia")
        << QByteArray("0\r\n1,,0,0,0,0\r\n") << false << QStringList() << nada;
    QTest::newRow("signo solo") << QByteArray("0\r\n1,-,0,0,0,0\r\n") << false << QStringList() << nada;
    // A blank inside a number fails, though blanks after it are allowed.
    QTest::newRow("blanco dentro del numero")
        << QByteArray("0\r\n1,2 3,0,0,0,0\r\n") << false << QStringList() << nada;
    QTest::newRow("palabra desbordada por arriba")
        << QByteArray("0\r\n1,0,0,0,0,32768\r\n") << false << QStringList() << nada;
    QTest::newRow("palabra desbordada por abajo")
        << QByteArray("0\r\n-32769,0,0,0,0,0\r\n") << false << QStringList() << nada;
    // An overlong digit run fails rather than wrapping.
    QTest::newRow("cifras sin fin")
        << QByteArray("0\r\n1,0,0,0,0,99999999999999999999999\r\n") << false << QStringList() << nada;
    // The unclosed quote runs to the end of the data, so the second item never ends.
    QTest::newRow("comilla sin cerrar")
        << QByteArray("2\r\n\"Mechero\"\r\n\"Papel\r\n1,0,0,0,0,0\r\n") << false
        << QStringList{QStringLiteral("Mechero")} << nada;
}

void TestPartida::lee()
{
    QFETCH(QByteArray, datos);
    QFETCH(bool, ok);
    QFETCH(QStringList, objetos);
    QFETCH(QList<int>, palabras);
    const Leido r = leerBytes(datos);
    QCOMPARE(r.ok, ok);
    QCOMPARE(r.objetos, objetos);
    QCOMPARE(r.palabras, palabras);
}

void TestPartida::lectorCampoACampo()
{
    // Trace: the blanks are skipped and "a,b" is read, then " x " is dropped up to the comma.
    // Next, " c " loses its leading blank but keeps the trailing one up to CR LF. After that, -12
    // is ended by the LF, and 7 is ended by the end of the data, where both readers then fail.
    Lector l(QByteArrayView("  \"a,b\" x , c \r\n-12\n\r7"));
    QString s;
    qint16 n = 0;
    QVERIFY(l.leerCadena(s));
    QCOMPARE(s, QStringLiteral("a,b"));
    QVERIFY(l.leerCadena(s));
    QCOMPARE(s, QStringLiteral("c "));
    QVERIFY(l.leerNumero(n));
    QCOMPARE(n, qint16(-12));
    // A lone LF ends a line, and so does the lone CR after it: an empty field between.
    QVERIFY(l.leerCadena(s));
    QCOMPARE(s, QString());
    QVERIFY(l.leerNumero(n));
    QCOMPARE(n, qint16(7));
    QVERIFY(!l.leerCadena(s));
    QVERIFY(!l.leerNumero(n));
}

void TestPartida::lineaDelFallo_data()
{
    QTest::addColumn<QByteArray>("datos");
    QTest::addColumn<int>("linea");

    QTest::newRow("vacio") << QByteArray() << 1;
    QTest::newRow("cuenta no numerica") << QByteArray("uno\r\n1,0,0,0,0,0\r\n") << 1;
    QTest::newRow("palabra no numerica") << QByteArray("1\r\n\"Mechero\"\r\n1,0,x,0,0,0\r\n") << 3;
    QTest::newRow("acaba antes de la sexta palabra") << QByteArray("1\r\n\"Mechero\"\r\n1,0,0,0,0\r\n") << 4;
    // The line reported is the one where the unclosed quote opens (3), not where the data ends.
    QTest::newRow("comilla sin cerrar") << QByteArray("2\r\n\"Agua\"\r\n\"Papel\r\n1,0\r\n") << 3;
    QTest::newRow("objeto en dos lineas") << QByteArray("1\r\n\"a\r\nb\"\r\n1,0,0,0,0,z") << 4;
    QTest::newRow("LF, CR y CR LF") << QByteArray("1\n\"a\"\r1,0,0\r\n0,0,-") << 4;
}

void TestPartida::lineaDelFallo()
{
    QFETCH(QByteArray, datos);
    QFETCH(int, linea);
    // Here only motivo and linea are checked, not the words.
    Palabras p{};
    const Resultado leido = leer(datos, [](const QString &) {}, p);
    QCOMPARE(leido.motivo, Motivo::MalFormado);
    QCOMPARE(leido.linea, qsizetype(linea));
}

// Rows check that order, duplicates differing only in case, blanks, commas and extreme words all
// survive a save and a load.
void TestPartida::idaYVuelta_data()
{
    QTest::addColumn<QStringList>("objetos");
    QTest::addColumn<QList<int>>("palabras");

    QTest::newRow("acentos")
        << QStringList{QStringLiteral("Mechero"), QStringLiteral("50 Zarra-Dólares del vividor"),
                       QStringLiteral("Tarjeta del director"), QStringLiteral("Bebida de la señorita")}
        << QList<int>{6, 1, 1, 1, 2, 0};
    QTest::newRow("inventario vacio") << QStringList() << QList<int>{4, 1, 1, 1, 3, 1};
    QTest::newRow("orden y duplicados")
        << QStringList{QStringLiteral("Papel"), QStringLiteral("PAPEL"), QStringLiteral("Agua")}
        << QList<int>{2, 0, 1, 0, 0, 0};
    QTest::newRow("blancos y comas")
        << QStringList{QStringLiteral(" Polvo de ladrillo "), QStringLiteral("uno,dos")}
        << QList<int>{1, 1, 0, 0, 0, 0};
    QTest::newRow("valores extremos") << QStringList{QStringLiteral("x")}
                                      << QList<int>{-32768, 32767, -1, 0, 1, 9};
}

void TestPartida::idaYVuelta()
{
    QFETCH(QStringList, objetos);
    QFETCH(QList<int>, palabras);

    Juego origen;
    origen.iniciar();
    // Removes the items iniciar gave, so only the row's items are saved.
    origen.vaciarObjetos();
    for (const QString &o : std::as_const(objetos))
        origen.anexarObjeto(o);
    origen.ponerEstado(estadoCon(palabras));
    QVERIFY(guardar(origen, ruta));

    Juego destino;
    // Loading into a game already in progress must replace its items and words and clear its
    // replies and action line.
    prepararEnCurso(destino);
    QVERIFY(cargar(destino, ruta));
    QCOMPARE(destino.objetos(), objetos);
    QCOMPARE(palabrasDeJuego(destino), palabras);
    QCOMPARE(destino.resultado(), QStringList());
    QCOMPARE(destino.acciones(), QString());
}

// A missing file is reported as NoHayFichero, and foto and mismoJuego confirm the game kept
// everything.
void TestPartida::cargaSinFichero()
{
    Juego j;
    prepararEnCurso(j);
    const Foto antes = foto(j);
    const Resultado cargada = cargar(j, ruta);
    QVERIFY(!cargada);
    QCOMPARE(cargada.motivo, Motivo::NoHayFichero);
    mismoJuego(j, antes);
}

void TestPartida::cargaSinFicheroAntesDeJugar()
{
    Juego j;
    // A failed load does not start a game that was never started.
    QVERIFY(!cargar(j, ruta));
    // Still the fresh game: "J&ugar" then starts it, "Mechero" and all.
    QVERIFY(!j.iniciado());
    QCOMPARE(j.objetos(), QStringList());
    j.iniciar();
    QCOMPARE(j.objetos(), QStringList{objeto::Mechero});
    QCOMPARE(palabrasDeJuego(j), (QList<int>{1, 0, 0, 0, 0, 0}));
    QCOMPARE(j.linea().admitecon, true);
}

// Every row is malformed, so cargar must report MalFormado.
void TestPartida::cargaFallida_data()
{
    QTest::addColumn<QByteArray>("datos");

    QTest::newRow("cuenta mayor que las lineas") << QByteArray("3\r\n\"Mechero\"\r\n1,0,0,0,0,0\r\n");
    QTest::newRow("fichero vacio") << QByteArray();
    QTest::newRow("cuenta no numerica") << QByteArray("dos\r\n\"a\"\r\n\"b\"\r\n1,0,0,0,0,0\r\n");
    QTest::newRow("falla la ultima palabra") << QByteArray("2\r\n\"Agua\"\r\n\"Papel\"\r\n3,1,1,0,0,x\r\n");
    QTest::newRow("palabra desbordada") << QByteArray("1\r\n\"Agua\"\r\n40000,1,1,0,0,0\r\n");
    QTest::newRow("comilla sin cerrar") << QByteArray("2\r\n\"Agua\"\r\n\"Pap");
}

void TestPartida::cargaFallida()
{
    // A refused load changes nothing: not the items, their order, the words,
    // the replies, the action line, nor anything a window is told.
    QFETCH(QByteArray, datos);
    QVERIFY(escribirFichero(ruta, datos));

    Juego j;
    prepararEnCurso(j);
    // The added item makes three, so the order and content checks have something to lose.
    j.agregarObjeto(objeto::Tarjeta);
    const Foto antes = foto(j);
    QCOMPARE(antes.objetos.size(), 3);
    QSignalSpy vaciados(&j, &Juego::objetosVaciados);
    QSignalSpy anexados(&j, &Juego::objetosAnexados);
    QSignalSpy resultado(&j, &Juego::resultadoCambiado);
    QSignalSpy acciones(&j, &Juego::accionesCambiadas);

    // Marker values show that leerGuardada writes nothing into the Guardada when the file is bad.
    Guardada guardada{{QStringLiteral("sin tocar")}, {9, 9, 9, 9, 9, 9}};
    QVERIFY(!leerGuardada(ruta, guardada));
    QCOMPARE(guardada.objetos, QStringList{QStringLiteral("sin tocar")});
    QCOMPARE(comoLista(guardada.palabras), (QList<int>{9, 9, 9, 9, 9, 9}));

    const Resultado cargada = cargar(j, ruta);
    QCOMPARE(cargada.motivo, Motivo::MalFormado);
    mismoJuego(j, antes);
    // Not a single signal may have been emitted.
    QCOMPARE(vaciados.size() + anexados.size() + resultado.size() + acciones.size(), 0);
}

void TestPartida::cargaEscenaSinImagen()
{
    QVERIFY(escribirFichero(ruta, "1\r\n\"Mechero\"\r\n0,1,0,1,0,1\r\n"));
    Juego j;
    prepararEnCurso(j);
    const Foto antes = foto(j);
    // The file reads well; the picture it names is for the window to find
    // before the game is touched.
    Guardada guardada;
    QVERIFY(leerGuardada(ruta, guardada));
    // For this file, ficheroEscena names 0.jpg for the screen the save holds.
    QCOMPARE(ficheroEscena(guardada.pantalla()), QStringLiteral("0.jpg"));
    // Reading alone leaves the game as it was; only aplicar changes it.
    mismoJuego(j, antes);
    aplicar(j, guardada);
    QCOMPARE(palabrasDeJuego(j), (QList<int>{0, 1, 0, 1, 0, 1}));
    QCOMPARE(j.objetos(), QStringList{QStringLiteral("Mechero")});
}

// Loading must leave the action line being built (linea) as it was.
void TestPartida::cargaNoTocaElConstructor()
{
    QVERIFY(escribirFichero(ruta, "0\r\n3,0,0,0,0,0\r\n"));
    Juego j;
    prepararEnCurso(j);
    const LineaAccion antes = j.linea();
    QVERIFY(cargar(j, ruta));
    QCOMPARE(j.linea().admitecon, antes.admitecon);
    QCOMPARE(j.linea().faltanobjetos, antes.faltanobjetos);
    // A non-zero faltanobjetos means the comparison above is not between two defaults.
    QVERIFY(antes.faltanobjetos > 0);
    QCOMPARE(palabrasDeJuego(j), (QList<int>{3, 0, 0, 0, 0, 0}));
}

// A load tells a window about it with one clear, one append carrying all the items, and one
// action-line change to an empty string.
void TestPartida::cargaAvisaALaVentana()
{
    QVERIFY(escribirFichero(ruta, "2\r\n\"Agua\"\r\n\"Papel\"\r\n1,0,0,0,0,0\r\n"));
    Juego j;
    prepararEnCurso(j);
    QSignalSpy vaciados(&j, &Juego::objetosVaciados);
    QSignalSpy anexados(&j, &Juego::objetosAnexados);
    QSignalSpy acciones(&j, &Juego::accionesCambiadas);
    QVERIFY(cargar(j, ruta));
    QCOMPARE(vaciados.size(), 1);
    // All the items in one notice, so a window shows them at the cost of one.
    QCOMPARE(anexados.size(), 1);
    QCOMPARE(anexados.at(0).at(0).toStringList(), (QStringList{QStringLiteral("Agua"), QStringLiteral("Papel")}));
    QCOMPARE(acciones.size(), 1);
    QCOMPARE(acciones.at(0).at(0).toString(), QString());
}

void TestPartida::cargaFicheroDemasiadoGrande()
{
    // The six words not given within the limit: refused, however far the file
    // goes on (one byte more, then 100 MB as a sparse file).
    QByteArray largo("1\r\n\"");
    // Exactly tamanoMaximo bytes: the count, an opening quote, and 'x' up to the limit, so the
    // quote never closes within it.
    largo.append(QByteArray(tamanoMaximo - largo.size(), 'x'));
    QVERIFY(escribirFichero(ruta, largo));
    for (qint64 tamano : {tamanoMaximo + 1, qint64(100) * 1024 * 1024}) {
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.resize(tamano));
        f.close();
        Juego k;
        prepararEnCurso(k);
        const Foto antes = foto(k);
        const Resultado cargada = cargar(k, ruta);
        QVERIFY(!cargada);
        // The limit is reached before the six words, so the motive is DemasiadoGrande rather than
        // MalFormado.
        QCOMPARE(cargada.motivo, Motivo::DemasiadoGrande);
        mismoJuego(k, antes);
    }
}

void TestPartida::cargaLeeSoloHastaLaSextaPalabra()
{
    // A good game padded with bytes that are never read loads, at the limit,
    // one byte past it and 100 MB on (a sparse file).
    QByteArray justo("0\r\n2,0,0,0,0,0\r\n");
    justo.append(QByteArray(tamanoMaximo - justo.size(), 'x'));
    QVERIFY(escribirFichero(ruta, justo));
    for (qint64 tamano : {tamanoMaximo, tamanoMaximo + 1, qint64(100) * 1024 * 1024}) {
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.resize(tamano));
        QVERIFY(f.seek(0));
        // The reader is built from the open file and capped at tamanoMaximo.
        Lector lector(f, tamanoMaximo);
        Palabras p{};
        QVERIFY(leer(lector, [](const QString &) {}, p));
        // A position below the limit shows the reader stopped after the sixth word instead of
        // taking the padding.
        QVERIFY(f.pos() < tamanoMaximo);
        f.close();

        Juego j;
        prepararEnCurso(j);
        QVERIFY(cargar(j, ruta));
        QCOMPARE(palabrasDeJuego(j), (QList<int>{2, 0, 0, 0, 0, 0}));
    }
}

void TestPartida::todoLoGuardadoSeCarga()
{
    // Written by hand with LF line ends, right at the limit: it loads...
    const QByteArray fin("\"\n1,0,0,0,0,0\n");
    QByteArray aMano("1\n\"");
    // Prefix, 'a' padding and the ending add up to exactly tamanoMaximo bytes.
    aMano.append(QByteArray(tamanoMaximo - aMano.size() - fin.size(), 'a') + fin);
    QVERIFY(escribirFichero(ruta, aMano));
    Juego j;
    QVERIFY(cargar(j, ruta));
    // ...but with CR LF it would pass the limit: not saved, and the file stays.
    QCOMPARE(guardar(j, ruta).motivo, Motivo::DemasiadoGrande);
    // A refused save leaves the existing file as it was.
    QCOMPARE(leerFichero(ruta), aMano);

    // A game that fills the limit exactly is saved, and loads back.
    j.vaciarObjetos();
    // escribir with one empty item gives the bytes of everything but that item's text. Each 'b' is
    // one byte in Windows-1252, so the remainder in 'b's makes the file exactly tamanoMaximo.
    j.anexarObjeto(QString(tamanoMaximo - escribir({QString()}, j.estado()).size(), QLatin1Char('b')));
    QVERIFY(guardar(j, ruta));
    QCOMPARE(QFileInfo(ruta).size(), tamanoMaximo);
    Juego k;
    QVERIFY(cargar(k, ruta));
    QCOMPARE(k.objetos(), j.objetos());
}

// leidos counts the items reported; a failed read must also keep the sentinel words.
void TestPartida::robustez_data()
{
    QTest::addColumn<QByteArray>("datos");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("leidos");

    QTest::newRow("cuenta enorme sin nada mas") << QByteArray("32767\r\n") << false << 0;
    // Items "a" and "b", then the six fields of the word line are taken as items too: 2 + 6 = 8,
    // then the data ends.
    QTest::newRow("cuenta enorme con pocos objetos")
        << QByteArray("32767\r\n\"a\"\r\n\"b\"\r\n1,0,0,0,0,0\r\n") << false << 8;
    QTest::newRow("comilla sola") << QByteArray("\"") << false << 0;
    QTest::newRow("comilla sola tras la cuenta") << QByteArray("1\r\n\"") << false << 0;
    QTest::newRow("sin fin de linea") << QByteArray("1,\"Mechero\",1,0,0,0,0,0") << true << 1;
    // The length is given because the literal holds NUL bytes, where a plain C-string constructor
    // would stop. The three NULs are read as one item.
    QTest::newRow("bytes nulos") << QByteArray("1\r\n\0\0\0\r\n1,0,0,0,0,0\r\n", 21) << true << 1;
    QTest::newRow("binario") << QByteArray::fromHex("00FF9D22810D0A7F80") << false << 0;
    // The count field is empty, so reading fails before any item.
    QTest::newRow("solo separadores") << QByteArray(",,,,\r\n\r\n\n\r") << false << 0;
}

void TestPartida::robustez()
{
    QFETCH(QByteArray, datos);
    QFETCH(bool, ok);
    QFETCH(int, leidos);
    const Leido r = leerBytes(datos);
    QCOMPARE(r.ok, ok);
    QCOMPARE(r.objetos.size(), leidos);
    if (!ok)
        QCOMPARE(r.palabras, centinela);
}

void TestPartida::cuentaEnormeConCienMegas()
{
    // 100 MB of empty fields: the count stops the items at 32767, then an empty
    // field is no number.
    QByteArray datos("32767\r\n");
    // 100 MiB of commas, which are empty fields.
    datos.append(QByteArray(100 * 1024 * 1024, ','));
    const Leido r = leerBytes(datos);
    QCOMPARE(r.ok, false);
    // The count caps the items at 32767, and they are all empty.
    QCOMPARE(r.objetos.size(), 32767);
    QCOMPARE(r.objetos.first(), QString());
    QCOMPARE(r.palabras, centinela);
}

void TestPartida::cienMegasSinSeparadores()
{
    // A digit run that never ends overflows, a letter run is not a count, and a quote that never
    // closes fails too.
    const QByteArray cifras(100 * 1024 * 1024, '1');
    QCOMPARE(leerBytes(cifras).ok, false);
    QByteArray letras(100 * 1024 * 1024, 'x');
    QCOMPARE(leerBytes(letras).ok, false);
    letras[0] = '"';
    QCOMPARE(leerBytes(letras).ok, false);
}

void TestPartida::basuraAleatoria()
{
    // Same promises as the fuzz target, on a fixed sequence of random inputs made
    // of fields, separators and stray bytes, so that many of them read through.
    static const char *const numeros[] = {"0", "1", "2", "-1", "+3", "32767", " 5", "\"4\""};
    // These fields are meant to fail or to read oddly: out of range, quoted with separators
    // inside, text after a closing quote, a stray quote, empty, or holding a NUL.
    static const char *const otros[] = {"40000", "\"a\"", "\"\xF3,\r\n\"", "\"b\" c", "x\"y", "", "\"", "\x81\x00"};
    static const char *const separadores[] = {",", "\r\n", "\n", "\r", ", ", "\t,"};
    // A fixed seed gives the same inputs on every run, so a failure can be reproduced.
    QRandomGenerator azar(20240611);
    int completas = 0;
    int fallidas = 0;
    for (int vuelta = 0; vuelta < 5000; ++vuelta) {
        // The count is drawn from -1 to 3, since the upper bound is exclusive.
        QByteArray datos = QByteArray::number(azar.bounded(-1, 4));
        // From 0 to 13 further fields, each preceded by a separator.
        const int largo = azar.bounded(14);
        for (int i = 0; i < largo; ++i) {
            datos += separadores[azar.bounded(int(std::size(separadores)))];
            // Three times in four, a field that parses as a number.
            const char *campo = azar.bounded(4) > 0 ? numeros[azar.bounded(int(std::size(numeros)))]
                                                    : otros[azar.bounded(int(std::size(otros)))];
            // The field starting with 0x81 is given length 2 so its NUL byte is kept; qstrlen
            // would stop before it.
            datos += QByteArray(campo, campo[0] == '\x81' ? 2 : qsizetype(qstrlen(campo)));
        }
        const Leido r = leerBytes(datos);
        if (!r.ok) {
            ++fallidas;
            QCOMPARE(r.palabras, centinela);
            continue;
        }
        ++completas;
        // Items holding a double quote are left out of the round trip, because escribir wraps each
        // item in quotes and the reader drops what follows a closing quote.
        bool conComillas = false;
        for (const QString &o : r.objetos)
            conComillas = conComillas || o.contains(QLatin1Char('"'));
        if (conComillas)
            continue;
        // Writing what was read, then reading it again, must give the same items and words.
        const Leido otra = leerBytes(escribir(r.objetos, estadoCon(r.palabras)));
        QVERIFY(otra.ok);
        QCOMPARE(otra.objetos, r.objetos);
        QCOMPARE(otra.palabras, r.palabras);
    }
    // Both counts must pass 100, so the generator really exercises both the success and the
    // failure paths.
    QVERIFY(completas > 100);
    QVERIFY(fallidas > 100);
}

// Creates a QCoreApplication rather than a GUI application and runs every test slot.
QTEST_GUILESS_MAIN(TestPartida)
#include "test_partida.moc"
