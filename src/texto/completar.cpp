// Tab on a terminal: the word being typed completed with a name in sight or an order.
#include "completar.h"

#include "frases.h"

#include <algorithm>

namespace zw::texto {

namespace {

QString clave(const QString &texto)
{
    return palabras(texto).join(QLatin1Char(' '));
}

// Whole characters, as the line editor counts them: a letter beyond the Basic
// Multilingual Plane is two UTF-16 units and one character.
qsizetype caracteres(const QString &texto)
{
    return texto.size() - std::count_if(texto.begin(), texto.end(), [](QChar c) { return c.isLowSurrogate(); });
}

// What all of them begin with, letter case aside; in the first one's own case.
// Whole characters only: a pair of UTF-16 units is never cut.
QString comun(const QStringList &nombres)
{
    QString prefijo = nombres.first();
    for (const QString &n : nombres) {
        qsizetype i = 0;
        while (i < prefijo.size() && i < n.size() && prefijo.at(i).toCaseFolded() == n.at(i).toCaseFolded())
            ++i;
        if (i > 0 && i < prefijo.size() && prefijo.at(i).isLowSurrogate())
            --i;
        prefijo.truncate(i);
    }
    return prefijo;
}

Completado elegir(const QString &trozo, const QStringList &hallados)
{
    QStringList distintos;
    for (const QString &h : hallados)
        if (!distintos.contains(h, Qt::CaseInsensitive))
            distintos << h;
    const qsizetype escritos = caracteres(trozo);
    if (distintos.size() == 1)
        return {escritos, distintos.first() + QLatin1Char(' '), {}};
    const QString prefijo = comun(distintos);
    if (caracteres(prefijo) > escritos)
        return {escritos, prefijo, distintos};
    return {0, {}, distintos};
}

} // namespace

Completado completar(const QString &antes, const QStringList &nombres, const QStringList &primeras)
{
    // Where each word of the line begins.
    QList<qsizetype> inicios;
    for (qsizetype i = 0; i < antes.size(); ++i)
        if (!antes.at(i).isSpace() && (i == 0 || antes.at(i - 1).isSpace()))
            inicios << i;
    if (antes.isEmpty() || antes.back().isSpace())
        return {0, {}, inicios.isEmpty() ? primeras + nombres : nombres};

    // The longest tail of the line that begins a name: "chicle ma" before "ma".
    for (qsizetype k = 0; k < inicios.size(); ++k) {
        const QString trozo = antes.mid(inicios.at(k));
        const QString buscado = clave(trozo);
        QStringList hallados;
        for (const QString &n : k == 0 ? primeras + nombres : nombres)
            if (clave(n).startsWith(buscado))
                hallados << n;
        if (!hallados.isEmpty())
            return elegir(trozo, hallados);
    }
    return {};
}

} // namespace zw::texto
