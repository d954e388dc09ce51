// The terminal's own escape strings, from terminfo: apart, as <term.h> defines macros named like common words.
#include "consola.h"

#include <curses.h>
#include <term.h>

namespace zw::texto {

std::pair<QByteArray, QByteArray> negritaDeTerminfo(int fd)
{
    int error = 0;
    if (setupterm(nullptr, fd, &error) != OK)
        return {};
    const auto cadena = [](const char *nombre) {
        const char *s = tigetstr(nombre);
        return (s && s != reinterpret_cast<const char *>(-1)) ? QByteArray(s) : QByteArray();
    };
    const QByteArray empieza = cadena("bold");
    const QByteArray acaba = cadena("sgr0");
    if (empieza.isEmpty() || acaba.isEmpty())
        return {};
    return {empieza, acaba};
}

} // namespace zw::texto
