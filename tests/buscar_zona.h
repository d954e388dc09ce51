#pragma once

// A hotspot named as the game names it, for tests that pick one on the way to
// what they check: the map's own row, so a moved rectangle moves the test too.

#include "zonas.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QTest>

namespace prueba {

// The hotspot called `nombre` in scene `escena`. A missing one fails the test
// and yields one of no scene, outside the picture.
inline const zw::Zona &zona(int escena, QByteArrayView nombre)
{
    for (const zw::Zona &z : zw::zonas())
        if (z.escena == escena && QByteArrayView(z.nombre) == nombre)
            return z;
    static const zw::Zona ninguna{0, "", {-1, -1, -1, -1}, zw::Tipo::Cosa};
    const QByteArray motivo = "no hotspot " + nombre.toByteArray() + " in scene " + QByteArray::number(escena);
    QTest::qFail(motivo.constData(), __FILE__, __LINE__);
    return ninguna;
}

} // namespace prueba
