// The action line built from a verb and one or two picks.
#include "linea_accion.h"

#include "texto.h"

#include <algorithm>

namespace zw {

namespace {

// How people write the verbs: the infinitive, the imperatives, and the
// synonyms interactive-fiction players reach for ("x" and "coje" among them).
// clang-format off
const FormaEscrita formasHablar[] = {{"hablar"}, {"habla"}, {"charlar"}, {"charla"}};
const FormaEscrita formasMentir[] = {{"mentir"}, {"miente"}};
const FormaEscrita formasCoger[]  = {{"coger"}, {"coge"}, {"coje"}, {"recoger"}, {"recoge"}, {"toma"}, {"tomar"},
                                     {"pilla"}, {"pillar"}, {"agarra"}};
// The giving forms put "a" before their second thing instead of the default "con".
const FormaEscrita formasUsar[]   = {{"usar"}, {"usa"}, {"utilizar"}, {"utiliza"},
                                     {"dar", "a"}, {"da", "a"}, {"dale", "a"}};
const FormaEscrita formasMirar[]  = {{"mirar"}, {"mira"}, {"examinar"}, {"examina"}, {"x"}, {"ver"}, {"lee"},
                                     {"leer"}};

// Row order is both the on-screen order and the number key, so reordering rows renumbers the keys.
const DatosVerbo tabla[] = {
    {Verbo::Hablar, "Hablar", "Hablar con ", formasHablar},
    {Verbo::Mentir, "Mentir", "Mentir a ",   formasMentir},
    {Verbo::Coger,  "Coger",  "Coger ",      formasCoger},
    {Verbo::Usar,   "Usar",   "Usar ",       formasUsar},
    {Verbo::Mirar,  "Mirar",  "Mirar ",      formasMirar},
};
// clang-format on

} // namespace

std::span<const DatosVerbo> verbos()
{
    return tabla;
}

const DatosVerbo &datosVerbo(Verbo v)
{
    // A linear search over the five rows for the one with this verb.
    return *std::find_if(std::begin(tabla), std::end(tabla), [v](const DatosVerbo &d) { return d.verbo == v; });
}

int teclaVerbo(const DatosVerbo &v)
{
    // The key is the row's position plus one, found by pointer difference, so `v` must be a row of
    // this table itself, not a copy; Usar, the fourth row, gives 4.
    return int(&v - std::begin(tabla)) + 1;
}

QString pistaVerbo(const DatosVerbo &v)
{
    // For the last row this reads "Mirar (tecla 5)".
    return QStringLiteral("%1 (tecla %2)").arg(QString::fromUtf8(v.etiqueta)).arg(teclaVerbo(v));
}

QString prefijoVerbo(Verbo v)
{
    return QString::fromUtf8(datosVerbo(v).prefijo);
}

void LineaAccion::empezar(Verbo v)
{
    texto_ = prefijoVerbo(v);
    // Usar takes two things, every other verb one.
    faltanobjetos = v == Verbo::Usar ? 2 : 1;
}

void LineaAccion::anadir(const QString &nombre)
{
    // May go below zero after cerrarAccion; completa only asks for less than one.
    --faltanobjetos;
    texto_ += nombre;
    ponerCon();
}

void LineaAccion::ponerCon()
{
    // Compared in upper case so the prefix matches however the line was cased.
    const QString linea = mayusculas(texto_);
    // "Usar " plus a first thing "Mechero" becomes "Usar Mechero con "; after the second pick the
    // line already holds " CON ", so nothing more is appended.
    if (linea.left(4) == QLatin1String("USAR") && admitecon && !linea.contains(QLatin1String(" CON ")))
        texto_ += QStringLiteral(" con ");
    // Reset after every pick, so a false from cerrarAccion holds for one pick only.
    admitecon = true;
}

void LineaAccion::cerrarAccion()
{
    admitecon = false;
    faltanobjetos = 0;
}

} // namespace zw
