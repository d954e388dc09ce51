// The game and its six windows, and the traffic between them.
#include "aplicacion.h"

#include "acerca.h"
#include "adelanto.h"
#include "conversacion.h"
#include "empieza.h"
#include "escala.h"
#include "final.h"
#include "notificacion.h"
#include "presentacion.h"
#include "ventana.h"

#include <QAccessible>
#include <QDir>
#include <QEvent>

#include <cstdio>

#include <utility>

namespace zw {

Aplicacion::Aplicacion(const QString &carpetaGraficos, const QString &rutaPartida, const QString &aparte)
    : carpeta_(carpetaGraficos)
    , partida_(juego_, carpetaGraficos,
               rutaPartida.isEmpty() ? QDir(carpetaGraficos).filePath(QStringLiteral("partida")) : rutaPartida, aparte)
    , presentacion_(std::make_unique<Presentacion>())
{
    connect(presentacion_.get(), &Presentacion::jugar, this, &Aplicacion::jugar);
    connect(presentacion_.get(), &Presentacion::acercaDe, this, &Aplicacion::acercaDe);
    connect(presentacion_.get(), &Presentacion::guardarPartida, this, &Aplicacion::guardarPartida);
    connect(presentacion_.get(), &Presentacion::cargarPartida, this, &Aplicacion::cargarPartida);
    connect(presentacion_.get(), &Presentacion::salir, this, &Aplicacion::terminar);
    vigilar(presentacion_.get());
    conectarJuego();
    conectarAnuncios();
    adelanto_.setSingleShot(true);
    adelanto_.setInterval(0);
    connect(&adelanto_, &QTimer::timeout, this, &Aplicacion::prepararSiguiente);
}

Aplicacion::~Aplicacion() = default;

// A window just made: at the zoom of the others, and its closing watched.
void Aplicacion::vigilar(QWidget *ventana)
{
    escala::ajustar(ventana);
    ventana->installEventFilter(this);
}

// A conversation's answers are said as they come, as the adventure screen's replies are.
void Aplicacion::vigilar(Conversacion *charla)
{
    vigilar(static_cast<QWidget *>(charla));
    connect(charla, &Conversacion::respondida, this,
            [this](const QStringList &lineas) { anuncios_.decir(lineas.join(QLatin1Char(' '))); });
}

Acerca *Aplicacion::acerca()
{
    if (!acerca_) {
        acerca_ = std::make_unique<Acerca>();
        vigilar(acerca_.get());
    }
    return acerca_.get();
}

Empieza *Aplicacion::empieza()
{
    if (!empieza_) {
        empieza_ = std::make_unique<Empieza>(juego_, carpeta_);
        connect(empieza_.get(), &Empieza::menu, this, [this] {
            empieza_->hide();
            anunciarVentana(presentacion_.get());
            presentacion_->show();
        });
        connect(empieza_.get(), &Empieza::voz, &voz_, &Voz::alternar);
        connect(empieza_.get(), &Empieza::salir, this, &Aplicacion::terminar);
        vigilar(empieza_.get());
    }
    return empieza_.get();
}

Conversacion *Aplicacion::charrar1()
{
    if (!charrar1_) {
        charrar1_ = crearCharrar1();
        vigilar(charrar1_.get());
    }
    return charrar1_.get();
}

Conversacion *Aplicacion::camarero()
{
    if (!camarero_) {
        camarero_ = crearCamarero();
        connect(camarero_.get(), &Conversacion::salir, this, [this] { empieza()->show(); });
        vigilar(camarero_.get());
    }
    return camarero_.get();
}

Final *Aplicacion::final()
{
    if (!final_) {
        final_ = std::make_unique<Final>();
        connect(final_.get(), &Final::salir, this, &Aplicacion::terminar);
        vigilar(final_.get());
    }
    return final_.get();
}

// One step at a time: the next window not made yet, else the hidden
// pictures drawn ahead.
void Aplicacion::prepararSiguiente()
{
    if (!empieza_)
        empieza();
    else if (!charrar1_)
        charrar1();
    else if (!camarero_)
        camarero();
    else if (!final_)
        final();
    else if (!acerca_)
        acerca();
    else
        return imagenes::adelantarOcultas();
    adelanto_.start();
}

bool Aplicacion::eventFilter(QObject *objeto, QEvent *evento)
{
    switch (evento->type()) {
    case QEvent::Close:
        emit terminar();
        break;
    case QEvent::Paint:
        if (!std::exchange(primerCuadro_, true))
            adelanto_.start();
        break;
    case QEvent::Resize:
        if (primerCuadro_ && static_cast<QWidget *>(objeto)->isVisible())
            adelanto_.start();
        break;
    default:
        break;
    }
    return QObject::eventFilter(objeto, evento);
}

// What the story does to the windows; the scene picture is the screen's own business.
void Aplicacion::conectarJuego()
{
    connect(&juego_, &Juego::charlaConBicho, this, [this] { abrir(charrar1()); });
    connect(&juego_, &Juego::charlaConCamarero, this, [this] { abrir(camarero(), empieza()); });
    connect(&juego_, &Juego::juegoGanado, this, [this] { abrir(final(), empieza()); });
}

// Said while the window that led there is still up, so a reader hears it there.
void Aplicacion::abrir(QWidget *ventana, QWidget *enSuLugar)
{
    anunciarVentana(ventana);
    if (enSuLugar)
        enSuLugar->hide();
    traerAlFrente(ventana);
}

void Aplicacion::anunciarVentana(QWidget *ventana)
{
    // Its name, and what has its focus when it opens: a question, or the
    // ending's button with the ending's text.
    QString primero;
    if (QWidget *foco = ventana->focusWidget()) {
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(foco);
        primero = i->text(QAccessible::Description);
        if (primero.isEmpty())
            primero = i->text(QAccessible::Name);
    }
    anuncios_.ventanaAbierta(QAccessible::queryAccessibleInterface(ventana)->text(QAccessible::Name), primero);
}

// One mechanism decides what is said; a screen reader hears the part it does
// not already say by itself.
void Aplicacion::conectarAnuncios()
{
    connect(&anuncios_, &Anuncios::anuncio, this, [this](const QString &voz, const QString &lector) {
        avisarAlLector(lector);
        voz_.decir(voz);
    });
    connect(&voz_, &Voz::sinServicio, this, [this](const QString &porque) {
        const QString texto = QStringLiteral("No hay voz: %1. El juego sigue en silencio.").arg(porque);
        std::fprintf(stderr, "zarrapio-world: %s\n", qPrintable(texto));
        // Asked for with the key, it is told in the game too.
        if (empieza_ && empieza_->isActiveWindow())
            emit aviso(QStringLiteral("Aviso"), texto);
    });
}

void Aplicacion::hablarConElJugador()
{
    connect(this, &Aplicacion::aviso, this, &mostrarAviso);
    connect(this, &Aplicacion::confirmarSustituir, this, [this](const QString &titulo, const QString &texto) {
        if (preguntarSiNo(titulo, texto))
            sustituirPartida();
    });
}

void Aplicacion::arrancar(double zoom)
{
    escala::ponerZoom(zoom);
    juego_.empezarEnLaPrimera();
    centrar(presentacion_.get());
    anunciarVentana(presentacion_.get());
    presentacion_->show();
}

void Aplicacion::jugar()
{
    partida_.jugada();
    juego_.iniciar();
    Empieza *aventura = empieza();
    // The first play shows its scene's picture file as it stands now, as any
    // later scene and a loaded game do.
    if (!std::exchange(jugada_, true))
        juego_.avisarEscena();
    aventura->show();
    presentacion_->hide();
}

void Aplicacion::acercaDe()
{
    if (!acerca()->isVisible())
        centrar(acerca_.get());
    traerAlFrente(acerca_.get());
}

void Aplicacion::guardarPartida()
{
    if (partida_.preguntar()) {
        emit confirmarSustituir(QStringLiteral("Aviso"), GuardarCargar::pregunta());
        return;
    }
    sustituirPartida();
}

void Aplicacion::sustituirPartida()
{
    const GuardarCargar::Aviso hecho = partida_.guardar();
    emit aviso(hecho.titulo, hecho.texto);
}

void Aplicacion::cargarPartida()
{
    const GuardarCargar::Aviso hecho = partida_.cargar([this](int escena, QString &fichero, QString &porque) {
        imagenes::Fallo fallo;
        if (empieza()->escenaLegible(escena, &fallo))
            return true;
        fichero = fallo.fichero;
        porque = fallo.porque;
        return false;
    });
    if (!hecho.bien) {
        emit aviso(hecho.titulo, hecho.texto);
        return;
    }
    juego_.avisarEscena();
    empieza_->show();
    presentacion_->hide();
}

} // namespace zw
