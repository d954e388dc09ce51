// The keyboard's walk over a scene's hotspots, in reading order.
#include "recorrido_zonas.h"

#include "zonas.h"

#include <QKeyEvent>
#include <algorithm>

namespace zw {

// A new scene's list may be shorter than the last one, so a kept index could point past the end of
// orden_; dropping it keeps conTeclado's lookup inside.
void RecorridoZonas::ponerEscena(int escena)
{
    escena_ = escena;
    orden_ = zonasEnOrden(escena);
    senalada_ = -1;
}

bool RecorridoZonas::senalar(int indice)
{
    // Anything outside -1..cuantas()-1 counts as -1: with 3 hotspots, senalar(5) takes the outline
    // away.
    if (indice < -1 || indice >= cuantas())
        indice = -1;
    if (indice == senalada_)
        return false;
    senalada_ = indice;
    return true;
}

const Zona *RecorridoZonas::conTeclado() const
{
    return senalada_ >= 0 ? orden_[size_t(senalada_)] : nullptr;
}

std::optional<int> RecorridoZonas::destinoDeTecla(const QKeyEvent *e) const
{
    const int n = cuantas();
    switch (e->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        // Arrows wrap around. With 4 hotspots, Right from 3 gives (3+1)%4 = 0 and Left from 0
        // gives (0+4-1)%4 = 3.
        return n > 0 ? (senalada_ < 0 ? 0 : (senalada_ + 1) % n) : -1;
    case Qt::Key_Left:
    case Qt::Key_Up:
        return n > 0 ? (senalada_ < 0 ? n - 1 : (senalada_ + n - 1) % n) : -1;
    case Qt::Key_Home:
        return n > 0 ? 0 : -1;
    case Qt::Key_End:
        // With no hotspots, n - 1 is -1, the same answer the other keys give.
        return n - 1;
    default:
        return std::nullopt;
    }
}

int RecorridoZonas::siguiente(bool adelante) const
{
    if (senalada_ < 0)
        return adelante && cuantas() > 0 ? 0 : -1;
    const int otra = senalada_ + (adelante ? 1 : -1);
    return otra >= 0 && otra < cuantas() ? otra : -1;
}

} // namespace zw
