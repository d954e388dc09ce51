#pragma once

// A hotspot named as the game names it, for tests that pick one on the way to
// what they check: the map's own row, so a moved rectangle moves the test too.

#include "zonas.h"

#include <QByteArray>
#include <QTest>

namespace prueba {

// The hotspot called `nombre` in scene `escena`. A missing one fails the test
// and yields a hotspot of no scene, which no pick can reach.
inline const zw::Zona &zona(int escena, const char *nombre)
{
    for (const zw::Zona &z : zw::zonas())
        if (z.escena == escena && qstrcmp(z.nombre, nombre) == 0)
            return z;
    static const zw::Zona ninguna{0, "", {0, -1, 0, -1}, zw::Tipo::Cosa};
    const QByteArray motivo = "no hotspot " + QByteArray(nombre) + " in scene " + QByteArray::number(escena);
    QTest::qFail(motivo.constData(), __FILE__, __LINE__);
    return ninguna;
}

} // namespace prueba
