// The adventure in progress: state, inventory, replies and action line, and what it reports.
#include "juego.h"

#include "objetos.h"
#include "texto.h"
#include "zonas.h"

#include <QRandomGenerator>
#include <QTime>

namespace zw {

Juego::Juego(QObject *parent)
    : QObject(parent)
{
}

const QStringList &rechazos()
{
    // Built once on first use; the list's order is the index the random draw in rechazarAccion
    // picks from.
    static const QStringList lineas = {
        QStringLiteral("Esa mierda no tira."),
        QStringLiteral("Menuda gilipollez de idea, eso no vale."),
        QStringLiteral("Chaval, ¿tú crees que eso se puede hacer?."),
        QStringLiteral("No creo que eso funcione."),
        QStringLiteral("¡Tocate las pelotas!"),
    };
    return lineas;
}

void Juego::iniciar()
{
    // Later calls do nothing, so a second start-up never adds a second lighter or resets the
    // scene.
    if (iniciado_)
        return;
    iniciado_ = true;
    // An inventory already filled, as by a load, is left as it is.
    if (objetos_.isEmpty())
        anexarObjeto(QString::fromUtf8(objeto::Mechero));
    linea_.admitecon = true;
    estado_[Palabra::pantalla] = 1;
}

void Juego::agregarObjeto(const QString &nombre)
{
    // Names are compared with mismoNombre, not ==; on a match the player is told "Ya tengo de eso"
    // and the list is unchanged.
    for (const QString &o : std::as_const(objetos_)) {
        if (mismoNombre(o, nombre)) {
            responder({QStringLiteral("Ya tengo de eso")});
            return;
        }
    }
    anexarObjeto(nombre);
}

void Juego::quitarObjeto(const QString &nombre)
{
    // Only the first matching entry goes, and its index is reported so a view can drop the same
    // row; no match means no signal.
    for (int i = 0; i < objetos_.size(); ++i) {
        if (mismoNombre(objetos_.at(i), nombre)) {
            objetos_.removeAt(i);
            emit objetoQuitado(i);
            return;
        }
    }
}

void Juego::anexarObjetos(const QStringList &nombres)
{
    // An empty list changes nothing and reports nothing.
    if (nombres.isEmpty())
        return;
    objetos_.append(nombres);
    emit objetosAnexados(nombres);
}

void Juego::vaciarObjetos()
{
    objetos_.clear();
    emit objetosVaciados();
}

void Juego::vaciarResultado()
{
    resultado_.clear();
    emit resultadoCambiado();
}

void Juego::responder(const QStringList &lineas)
{
    resultado_ = lineas;
    emit resultadoCambiado();
}

void Juego::rechazarAccion()
{
    // Reseeded from the clock's seconds on every refusal, as the game always did:
    // refusals within one second repeat the same line.
    const quint32 semilla = quint32(QTime::currentTime().msecsSinceStartOfDay() / 1000);
    QRandomGenerator azar(semilla);
    // generateDouble is below 1, so the product runs 0 to just under 5 and truncates to 0..4; e.g.
    // 0.73 × 5 = 3.65 gives k = 3, "No creo que eso funcione.". qBound keeps k inside the list.
    const int k = qBound(0, int(azar.generateDouble() * rechazos().size()), int(rechazos().size()) - 1);
    responder({rechazos().at(k)});
}

void Juego::ponerAcciones(const QString &texto)
{
    linea_.poner(texto);
    emit accionesCambiadas(texto);
}

void Juego::pulsarVerbo(Verbo v)
{
    // A verb click replaces whatever line was there and clears the replies.
    linea_.empezar(v);
    emit accionesCambiadas(linea_.texto());
    vaciarResultado();
}

void Juego::elegirObjeto(int indice)
{
    // Indices outside the inventory are ignored.
    if (indice < 0 || indice >= objetos_.size())
        return;
    elegir(objetos_.at(indice), false);
}

void Juego::elegirZona(const Zona &zona)
{
    // Only a hotspot of type Lugar closes the line.
    elegir(QString::fromUtf8(zona.nombre), zona.tipo == Tipo::Lugar);
}

void Juego::pulsarImagen(int x, int y)
{
    const ZonaPulsada zona = zonaPulsada(pantalla(), x, y);
    // A click outside every hotspot comes back with an empty name and does nothing.
    if (!zona.nombre.isEmpty())
        elegir(zona.nombre, zona.lugar);
}

// A place closes the line at once: its name is the last thing the line takes.
void Juego::elegir(const QString &nombre, bool cierra)
{
    // A pick with no line on screen, or none still wanted, is dropped.
    if (!linea_.esperaCosa())
        return;
    // Closing first sets faltanobjetos to 0 and admitecon false, so anadir takes it to -1 without
    // appending " con ", and the line is complete whatever picks it still lacked.
    if (cierra)
        linea_.cerrarAccion();
    linea_.anadir(nombre);
    emit accionesCambiadas(linea_.texto());
    if (linea_.completa())
        ejecutarAccion();
}

void Juego::limpiar()
{
    ponerAcciones(QString());
    vaciarResultado();
}

void Juego::irAEscena(int n)
{
    vaciarResultado();
    // Stored narrowed to the state word's 16 bits.
    estado_[Palabra::pantalla] = qint16(n);
    emit escenaCambiada(n);
}

} // namespace zw
