// The interpreter: the words the rule tables are written with, and the tables tried in order.
#include "reglas.h"

#include "escenas.h"

namespace zw::reglas {

QString webDelAutor()
{
    return QStringLiteral("www.trombulenco.es");
}

const Tabla &escena(int n)
{
    static const Tabla vacia;
    return esEscena(n) ? tablasDeEscenas()[std::size_t(n - primeraEscena)]() : vacia;
}

} // namespace zw::reglas
