// The interpreter: the inventory item rules first, then the current scene's,
// the first key that equals the upper-cased line wins; otherwise a refusal.
#include "juego.h"
#include "reglas.h"
#include "texto.h"

namespace zw {

namespace {

using namespace reglas;

// Turns one effect into the matching Juego call. Sumar reads the word's current value from the
// state and writes it back plus one as a qint16, so a word at 0 becomes 1.
void aplicar(Juego &juego, const Efecto &e)
{
    switch (e.hace) {
    case Hace::Responder:
        juego.responder(e.lineas);
        break;
    case Hace::Dar:
        juego.agregarObjeto(e.objeto);
        break;
    case Hace::Quitar:
        juego.quitarObjeto(e.objeto);
        break;
    case Hace::Poner:
        juego.ponerPalabra(e.palabra, 1);
        break;
    case Hace::Sumar:
        juego.ponerPalabra(e.palabra, qint16(juego.estado()[e.palabra] + 1));
        break;
    case Hace::IrA:
        juego.irAEscena(e.escena);
        break;
    // The replies are emptied before the creature's or the waiter's conversation is signalled;
    // AbrirFinal signals the win without emptying them.
    case Hace::AbrirBicho:
        juego.vaciarResultado();
        emit juego.charlaConBicho();
        break;
    case Hace::AbrirCamarero:
        juego.vaciarResultado();
        emit juego.charlaConCamarero();
        break;
    case Hace::AbrirFinal:
        emit juego.juegoGanado();
        break;
    case Hace::Rechazar:
        juego.rechazarAccion();
        break;
    }
}

// A linear search in table order: the first rule whose key list holds the exact line wins, so a
// repeated key in a later rule is never reached.
const Regla *buscar(const Tabla &tabla, const QString &linea)
{
    for (const Regla &r : tabla)
        if (r.claves.contains(linea))
            return &r;
    return nullptr;
}

} // namespace

// The upper-cased line is announced before any rule runs. The item table is searched before the
// scene's, so an item rule overrides a scene rule with the same key. Only a line found in neither
// table is refused.
void Juego::ejecutarAccion()
{
    const QString linea = mayusculas(acciones());
    emit accionEjecutada(linea);
    const Regla *regla = buscar(reglas::objetos(), linea);
    if (!regla)
        regla = buscar(reglas::escena(pantalla()), linea);
    if (!regla) {
        rechazarAccion();
        return;
    }
    // With no condition, efectos always runs. With one, exact equality picks efectos and anything
    // else picks siNo; an empty siNo runs nothing and is not a refusal. For example, with dinero
    // at 3, HABLAR CON VIGILANTE wins the game; at 2 or 4 it gets the refusal lines.
    const bool vale = !regla->si || estado_[regla->si->palabra] == regla->si->valor;
    for (const Efecto &e : vale ? regla->efectos : regla->siNo)
        aplicar(*this, e);
}

} // namespace zw
