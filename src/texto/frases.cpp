// What a typed line means: a verb and the things it names, a place to go, or an order of the game.
#include "frases.h"

#include "juego.h"
#include "texto.h"

#include <algorithm>

namespace zw::texto {

namespace {

thread_local qint64 pasos = 0;

struct Orden {
    const char *palabra;
    Que que;
};

// Orders are one word alone on the line; the one-letter ones are those of
// interactive fiction ("l", "i", "q"). "g" is the terminal's own.
// clang-format off
const Orden ordenesSueltas[] = {
    {"inventario", Que::Inventario}, {"i", Que::Inventario},
    {"l",          Que::Mirar},
    {"ayuda",      Que::Ayuda},
    {"guardar",    Que::Guardar},
    {"cargar",     Que::Cargar},
    {"salir",      Que::Salir},      {"q", Que::Salir},
};
// clang-format on

// Going somewhere: "ve a la ciudad", "entra en el bar", "sal por la salida".
const char *const irA[] = {"ir",     "ve",   "vete", "vamos", "vuelve", "volver",
                           "entra",  "entrar", "sal", "salir"};

// clang-format off
constexpr QLatin1String rellenos[] = {
    QLatin1String("el"), QLatin1String("la"),  QLatin1String("los"), QLatin1String("las"),   QLatin1String("lo"),
    QLatin1String("un"), QLatin1String("una"), QLatin1String("unos"), QLatin1String("unas"), QLatin1String("a"),
    QLatin1String("al"), QLatin1String("de"),  QLatin1String("del"), QLatin1String("con"),   QLatin1String("en"),
    QLatin1String("hacia"), QLatin1String("para"), QLatin1String("por"),
};
// clang-format on
constexpr qsizetype rellenoMasLargo = 5;

template<typename Lista>
bool esUna(const QString &palabra, const Lista &lista)
{
    return std::any_of(std::begin(lista), std::end(lista),
                       [&palabra](const char *p) { return palabra == QLatin1String(p); });
}

const FormaEscrita *formaDe(const QString &palabra)
{
    for (const DatosVerbo &v : verbos())
        for (const FormaEscrita &f : v.formas)
            if (palabra == QLatin1String(f.palabra))
                return &f;
    return nullptr;
}

Verbo verboDe(const FormaEscrita *forma)
{
    for (const DatosVerbo &v : verbos())
        if (forma >= v.formas.data() && forma < v.formas.data() + v.formas.size())
            return v.verbo;
    return Verbo::Mirar;
}

bool soloRelleno(const QStringList &dichas)
{
    return std::all_of(dichas.begin(), dichas.end(), [](const QString &d) {
        ++pasos;
        return esRelleno(d);
    });
}

QStringList sinRelleno(const QStringList &dichas)
{
    QStringList quedan;
    for (const QString &d : dichas) {
        ++pasos;
        if (!esRelleno(d))
            quedan << d;
    }
    return quedan;
}

// 0: the words do not name it; 1: they name it from further in; 2: from its
// beginning; 3: whole.
int encaje(const QStringList &dichas, const QStringList &suyas)
{
    if (dichas.isEmpty() || suyas.isEmpty() || dichas.size() > suyas.size())
        return 0;
    qsizetype j = 0;
    for (const QString &d : dichas) {
        while (j < suyas.size() && !suyas.at(j).startsWith(d)) {
            ++pasos;
            ++j;
        }
        if (j == suyas.size())
            return 0;
        ++j;
    }
    if (dichas == suyas)
        return 3;
    return suyas.first().startsWith(dichas.first()) ? 2 : 1;
}

Hueco hueco(const QStringList &dichas, const std::vector<Cosa> &vista)
{
    pasos += dichas.size();  // the words copied out of the line for it
    return {dichas, buscar(dichas, vista)};
}

// The most words, articles aside, of a name in sight: more can name nothing.
qsizetype masLargo(const std::vector<Cosa> &vista)
{
    qsizetype largo = 0;
    for (const Cosa &c : vista)
        largo = std::max(largo, sinRelleno(palabras(c.nombre)).size());
    return largo;
}

// "usar A con B", "dar A a B"; without the word before the second thing, the
// whole as one thing, else the first cut of the words into two that names two
// things. A side of more words than any name in sight names nothing, so only
// the cuts near the short ends are tried, and each with its few words: the
// work grows with the line's length and no faster.
std::vector<Hueco> dosCosas(const QStringList &resto, const FormaEscrita &forma, const std::vector<Cosa> &vista)
{
    const qsizetype largo = masLargo(vista);
    QStringList llenas;       // the words that are not articles or prepositions
    QList<qsizetype> cortes;  // how many of them stand before each word that brings the second thing
    qsizetype primerCorte = -1;
    const QLatin1String antes(forma.antesDeLaSegunda);
    // "a" brings the second thing as "al" too: "dale el papel al bicho".
    const bool tambienAl = antes == QLatin1String("a");
    for (qsizetype i = 0; i < resto.size(); ++i) {
        ++pasos;
        const QString &d = resto.at(i);
        if (d == antes || (tambienAl && d == QLatin1String("al"))) {
            if (primerCorte < 0)
                primerCorte = i;
            if (cortes.isEmpty() || cortes.back() != llenas.size())
                cortes << llenas.size();
        }
        // Past twice the longest name no cut names two things; only the first cut is still looked for.
        if (llenas.size() > 2 * largo && primerCorte >= 0)
            break;
        if (!esRelleno(d) && llenas.size() <= 2 * largo)
            llenas << d;
    }
    const auto probar = [&](qsizetype k) -> std::optional<std::vector<Hueco>> {
        if (k < 1 || k > largo || llenas.size() - k < 1 || llenas.size() - k > largo)
            return std::nullopt;
        ++pasos;
        Hueco a = hueco(llenas.mid(0, k), vista);
        Hueco b = hueco(llenas.mid(k), vista);
        if (a.posibles.empty() || b.posibles.empty())
            return std::nullopt;
        return std::vector<Hueco>{a, b};
    };
    if (primerCorte >= 0) {
        for (const qsizetype k : cortes)
            if (const auto dos = probar(k))
                return *dos;
        std::vector<Hueco> huecos{hueco(resto.mid(0, primerCorte), vista)};
        if (!soloRelleno(resto.mid(primerCorte + 1)))
            huecos.push_back(hueco(resto.mid(primerCorte + 1), vista));
        return huecos;
    }
    const Hueco una = hueco(resto, vista);
    if (!una.posibles.empty())
        return {una};
    for (qsizetype k = 1; k < llenas.size() && k <= largo; ++k)
        if (const auto dos = probar(k))
            return *dos;
    return {una};
}

// Letters, digits and the marks over them make words; everything else parts them.
bool dePalabra(char32_t c)
{
    return QChar::isLetterOrNumber(c) || QChar::isMark(c);
}

// `c` without its accents, in lower case, added to `palabra`. A letter is
// taken apart alone: its canonical decomposition is a base and marks.
void anadirSinAcentos(QString &palabra, char32_t c)
{
    if (c < 0x80) {
        palabra += QChar(char16_t(c)).toLower();
        return;
    }
    if (QChar::isMark(c))
        return;
    if (QChar::decompositionTag(c) == QChar::Canonical) {
        const QString partes = QChar::decomposition(c);
        for (const char32_t p : partes.toUcs4()) {
            ++pasos;
            anadirSinAcentos(palabra, p);
        }
        return;
    }
    palabra += QString::fromUcs4(&c, 1).toLower();
}

// Each code point of `texto` with where it starts, in UTF-16 units.
template<typename F>
void porCaracteres(const QString &texto, F cada)
{
    for (qsizetype i = 0; i < texto.size();) {
        ++pasos;
        const qsizetype inicio = i;
        char32_t c = texto.at(i++).unicode();
        if (QChar::isHighSurrogate(c) && i < texto.size() && texto.at(i).isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), texto.at(i++).unicode());
        cada(c, inicio, i);
    }
}

// The first word of a line as the player typed it.
QString primeraEscrita(const QString &linea)
{
    qsizetype desde = -1, hasta = linea.size();
    bool hecho = false;
    porCaracteres(linea, [&](char32_t c, qsizetype inicio, qsizetype) {
        if (hecho)
            return;
        if (dePalabra(c) && desde < 0) {
            desde = inicio;
        } else if (!dePalabra(c) && desde >= 0) {
            hasta = inicio;
            hecho = true;
        }
    });
    return desde < 0 ? QString() : linea.mid(desde, hasta - desde);
}

} // namespace

qint64 pasosDeLectura()
{
    return pasos;
}

QStringList ordenes(const QString &linea)
{
    QStringList trozos;
    qsizetype desde = 0;       // where the order being read began
    qsizetype palabra = -1;    // where the word being read began
    qsizetype antesY = -1;     // where the "y" just read began
    const auto cortar = [&](qsizetype hasta, qsizetype siguiente) {
        const QString t = linea.mid(desde, hasta - desde).trimmed();
        if (!t.isEmpty())
            trozos << t;
        desde = siguiente;
    };
    const auto acabarPalabra = [&](qsizetype hasta) {
        if (palabra < 0)
            return;
        // Only a word that may be "y", or one after it, is compared; none has more than seven letters.
        const qsizetype largo = hasta - palabra;
        const QChar primera = linea.at(palabra);
        const bool talVezY = primera.toLower() == QLatin1Char('y') || primera.unicode() >= 0x80;
        const QStringList dicha = largo <= 8 && (antesY >= 0 || talVezY) ? palabras(linea.mid(palabra, largo))
                                                                          : QStringList();
        if (antesY >= 0 && (dicha == QStringList{QStringLiteral("luego")} ||
                            dicha == QStringList{QStringLiteral("despues")}))
            cortar(antesY, hasta);
        antesY = dicha == QStringList{QStringLiteral("y")} ? palabra : -1;
        palabra = -1;
    };
    porCaracteres(linea, [&](char32_t c, qsizetype inicio, qsizetype fin) {
        if (dePalabra(c)) {
            if (palabra < 0)
                palabra = inicio;
            return;
        }
        acabarPalabra(inicio);
        if (c == U'.') {
            antesY = -1;
            cortar(inicio, fin);
        }
    });
    acabarPalabra(linea.size());
    cortar(linea.size(), linea.size());
    return trozos.isEmpty() ? QStringList{linea} : trozos;
}

std::vector<Cosa> enVista(const Juego &juego)
{
    std::vector<Cosa> vista;
    for (const Zona *z : zonasEnOrden(juego.pantalla()))
        vista.push_back({QString::fromUtf8(z->nombre), -1, z});
    for (int i = 0; i < juego.objetos().size(); ++i)
        vista.push_back({juego.objetos().at(i), i, nullptr});
    return vista;
}

QStringList palabras(const QString &texto)
{
    QStringList dichas;
    QString actual;
    porCaracteres(texto, [&](char32_t c, qsizetype, qsizetype) {
        if (dePalabra(c)) {
            anadirSinAcentos(actual, c);
        } else if (!actual.isEmpty()) {
            dichas << actual;
            actual.clear();
        }
    });
    if (!actual.isEmpty())
        dichas << actual;
    return dichas;
}

bool esRelleno(const QString &palabra)
{
    return palabra.size() <= rellenoMasLargo &&
           std::any_of(std::begin(rellenos), std::end(rellenos), [&palabra](QLatin1String r) { return palabra == r; });
}

std::vector<int> mejores(const QStringList &dichas, const QStringList &nombres)
{
    std::vector<QStringList> suyas;
    qsizetype largo = 0;
    for (const QString &n : nombres) {
        suyas.push_back(sinRelleno(palabras(n)));
        largo = std::max(largo, suyas.back().size());
    }
    // More words than the longest name has name nothing: no need to read on.
    QStringList buscadas;
    for (const QString &d : dichas) {
        ++pasos;
        if (esRelleno(d))
            continue;
        if (buscadas.size() == largo)
            return {};
        buscadas << d;
    }
    std::vector<int> elegidos;
    int mejor = 0;
    for (int i = 0; i < nombres.size(); ++i) {
        const int e = encaje(buscadas, suyas[std::size_t(i)]);
        if (e > mejor) {
            mejor = e;
            elegidos.clear();
        }
        if (e == mejor && e > 0)
            elegidos.push_back(i);
    }
    return elegidos;
}

std::vector<Cosa> buscar(const QStringList &dichas, const std::vector<Cosa> &cosas)
{
    QStringList nombres;
    for (const Cosa &c : cosas)
        nombres << c.nombre;
    std::vector<Cosa> halladas;
    for (const int i : mejores(dichas, nombres)) {
        const bool repetida = std::any_of(halladas.begin(), halladas.end(), [&](const Cosa &h) {
            return mismoNombre(h.nombre, cosas[std::size_t(i)].nombre);
        });
        if (!repetida)
            halladas.push_back(cosas[std::size_t(i)]);
    }
    return halladas;
}

Frase entender(const QString &linea, const std::vector<Cosa> &vista)
{
    Frase f;
    const QStringList dichas = palabras(linea);
    if (dichas.isEmpty()) {
        f.que = linea.trimmed() == QLatin1String("?") ? Que::Ayuda : Que::Nada;
        return f;
    }
    const QString &primera = dichas.first();
    const QStringList resto = dichas.mid(1);
    if (resto.isEmpty()) {
        for (const Orden &o : ordenesSueltas) {
            if (primera == QLatin1String(o.palabra)) {
                f.que = o.que;
                return f;
            }
        }
    }
    if (esUna(primera, irA) && !soloRelleno(resto)) {
        f.que = Que::Ir;
        f.huecos = {hueco(resto, vista)};
        return f;
    }
    if (const FormaEscrita *forma = formaDe(primera)) {
        f.que = Que::Accion;
        f.verbo = verboDe(forma);
        if (soloRelleno(resto)) {
            if (f.verbo == Verbo::Mirar)
                f.que = Que::Mirar;
            return f;
        }
        f.huecos = f.verbo == Verbo::Usar ? dosCosas(resto, *forma, vista) : std::vector{hueco(resto, vista)};
        return f;
    }
    const Hueco solo = hueco(dichas, vista);
    if (!solo.posibles.empty()) {
        f.que = Que::Nombre;
        f.huecos = {solo};
    } else if (!buscar({primera}, vista).empty()) {
        f.que = Que::NoEntiendo;
    } else {
        f.que = Que::Desconocido;
        f.desconocida = primeraEscrita(linea);
    }
    return f;
}

QStringList primerasPalabras()
{
    QStringList primeras;
    for (const DatosVerbo &v : verbos())
        primeras << QString::fromLatin1(v.formas.front().palabra);
    return primeras + QStringList{QStringLiteral("ir"),      QStringLiteral("inventario"),
                                  QStringLiteral("ayuda"),   QStringLiteral("guardar"),
                                  QStringLiteral("cargar"),  QStringLiteral("salir"),
                                  QStringLiteral("transcripción")};
}

} // namespace zw::texto
