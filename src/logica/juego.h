// The adventure in progress: state, inventory, replies and action line, and what it reports.
#pragma once

#include "estado.h"
#include "linea_accion.h"
#include "zonas.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace zw {

// The adventure in progress: the state words, the inventory, the reply list and
// the action line, with the routines that change them. It reports what happens
// through its signals; the windows decide what that looks like.
class Juego : public QObject
{
    Q_OBJECT

public:
    explicit Juego(QObject *parent = nullptr);

    const Estado &estado() const { return estado_; }
    const LineaAccion &linea() const { return linea_; }
    const QStringList &objetos() const { return objetos_; }
    const QStringList &resultado() const { return resultado_; }
    const QString &acciones() const { return linea_.texto(); }
    int pantalla() const { return estado_[Palabra::pantalla]; }
    // Does a pick count now: a line on screen still short of a thing?
    bool esperaCosa() const { return linea_.esperaCosa(); }

    // The title's start: scene 1, the adventure screen not started yet.
    void empezarEnLaPrimera() { estado_[Palabra::pantalla] = 1; }
    // A whole state at once (a loaded game), or one word (the rules).
    void ponerEstado(const Estado &e) { estado_ = e; }
    void ponerPalabra(Palabra p, qint16 valor) { estado_[p] = valor; }

    // The adventure screen's start-up, run once on its first use: "Mechero" into an
    // empty inventory, admitecon true, scene 1.
    void iniciar();
    bool iniciado() const { return iniciado_; }

    // Inventory and reply routines the rules and the saved game use.
    void agregarObjeto(const QString &nombre);
    void quitarObjeto(const QString &nombre);
    // No duplicate check: loading fills the list as saved, all at once.
    void anexarObjeto(const QString &nombre) { anexarObjetos({nombre}); }
    void anexarObjetos(const QStringList &nombres);
    void vaciarObjetos();
    void vaciarResultado();
    void responder(const QStringList &lineas);
    void rechazarAccion();
    void ponerAcciones(const QString &texto);

    // The player's clicks, passed on to the action-line builder.
    void pulsarVerbo(Verbo v);
    void elegirObjeto(int indice);      // an inventory entry became selected
    void elegirZona(const Zona &zona);  // a hotspot of the scene picked (keys, reader, terminal)
    void pulsarImagen(int x, int y);    // a mouse button went down on the scene picture
    void limpiar();

    // The interpreter: answers the finished action line.
    void ejecutarAccion();

    // Empties the replies, sets pantalla and reports the new scene.
    void irAEscena(int n);
    // Reports the scene it is in as a change of scene does: a loaded game.
    void avisarEscena() { emit escenaCambiada(pantalla()); }

signals:
    void objetosAnexados(const QStringList &nombres); // at the end, in this order
    void objetoQuitado(int indice);
    void objetosVaciados();
    void resultadoCambiado();
    void accionesCambiadas(const QString &linea);
    void accionEjecutada(const QString &linea); // the upper-cased line being answered

    // What happened in the story.
    void escenaCambiada(int escena);
    void charlaConBicho();
    void charlaConCamarero();
    void juegoGanado();

private:
    void elegir(const QString &nombre, bool cierra);

    Estado estado_;
    LineaAccion linea_;
    QStringList objetos_;
    QStringList resultado_;
    bool iniciado_ = false;
};

// The five refusals, in the order the random draw numbers them.
const QStringList &rechazos();

} // namespace zw
