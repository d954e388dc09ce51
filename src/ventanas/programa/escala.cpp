// The zoom of the game's windows: steps, keys, start and memory.
#include "escala.h"

#include "ajustes.h"
#include "diseno_ventana.h"
#include "formularios.h"

#include <QApplication>
#include <QScreen>
#include <QShortcut>
#include <QWidget>
#include <array>
#include <cmath>
#include <cstdio>

namespace zw::escala {

namespace {

// The steps in ascending order. acercar and alejar rely on this order, so it must stay sorted.
// esPaso compares exactly, so a zoom taken from elsewhere must equal one of these values bit for
// bit.
constexpr std::array pasos_ = {1.0, 1.5, 2.0, 3.0, 4.0};

// The adventure screen's designed size, which the zoom is chosen by, as its
// form gives it: no window need exist yet.
QSize aventura()
{
    // The form is read on the first call only, and the size is kept for the rest of the run.
    static const QSize tamano = tamanoDeFormulario(QStringLiteral("empieza.ui"));
    return tamano;
}

// Returns the screen of the first visible registered window in topLevelWidgets order, else the
// primary screen. Where Qt knows no screen this can be null, which cabe treats as fitting.
const QScreen *pantallaDelJuego()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && DisenoVentana::de(w))
            return w->screen();
    return QApplication::primaryScreen();
}

// The zoom every registered window follows and each new one starts at; ×1 until ponerZoom sets a
// step.
double zoom_ = 1.0;

void cambiarYRecordar(double z)
{
    ponerZoom(z);
    ajustes::recordarZoom(z);
}

void teclas(QWidget *ventana, QList<QKeySequence> secuencias, void (*accion)())
{
    // The shortcut is a child of the window and uses Qt's default window context, so it fires only
    // while that window is active and goes away with it.
    auto *atajo = new QShortcut(ventana);
    atajo->setKeys(secuencias);
    QObject::connect(atajo, &QShortcut::activated, ventana, accion);
}

} // namespace

std::span<const double> pasos()
{
    return pasos_;
}

bool esPaso(double z)
{
    return std::find(pasos_.begin(), pasos_.end(), z) != pasos_.end();
}

double zoom()
{
    return zoom_;
}

void ponerZoom(double z)
{
    // A value that is not a step is ignored, leaving the zoom and every window as they were.
    if (!esPaso(z))
        return;
    zoom_ = z;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (DisenoVentana *d = DisenoVentana::de(w))
            d->ponerZoom(z);
}

// Never past the largest step at which the adventure screen fits.
void acercar()
{
    // Only the next step up is tried. If it does not fit, the zoom stays where it is and no larger
    // step is considered.
    for (double z : pasos_) {
        if (z > zoom_) {
            if (cabe(z, pantallaDelJuego()))
                cambiarYRecordar(z);
            return;
        }
    }
}

void alejar()
{
    // Walks down to the first step below the current zoom. At ×1 nothing changes and nothing is
    // remembered.
    for (auto z = pasos_.rbegin(); z != pasos_.rend(); ++z)
        if (*z < zoom_)
            return cambiarYRecordar(*z);
}

void restablecer()
{
    cambiarYRecordar(pasos_.front());
}

double zoomParaAltura(int alturaPantalla)
{
    double elegido = pasos_.front();
    // The loop does not stop early, so the last step that passes is the largest. For a form 500
    // high on a 2160-line screen: ×2 gives 1000 ≤ 1080, while ×3 gives 1500, so ×2 is chosen. When
    // no step passes, ×1 stays.
    for (double z : pasos_)
        if (aventura().height() * z <= alturaPantalla / 2.0)
            elegido = z;
    return elegido;
}

bool cabe(double z, const QScreen *pantalla)
{
    if (!pantalla)
        return true;
    // The frame's size is taken off the available area, so the framed window has to fit. Sizes are
    // rounded as pixels would be: a width of 333 at ×1.5 becomes 500.
    const QSize area = pantalla->availableGeometry().size() - DisenoVentana::marco();
    return std::lround(aventura().width() * z) <= area.width() && std::lround(aventura().height() * z) <= area.height();
}

double zoomQueCabe(double z, const QScreen *pantalla)
{
    // Steps above z are never chosen. If even ×1 does not fit, ×1 is still returned, and a z that
    // is not a step always produces the message.
    double elegido = pasos_.front();
    for (double paso : pasos_)
        if (paso <= z && cabe(paso, pantalla))
            elegido = paso;
    if (elegido != z)
        std::fprintf(stderr, "%s\n",
                     qPrintable(QStringLiteral("zarrapio-world: a ×%1 la ventana no cabe en la pantalla; se usa ×%2.")
                                    .arg(z)
                                    .arg(elegido)));
    return elegido;
}

double zoomDeInicio(const QScreen *pantalla)
{
    // A remembered zoom that is a step wins without any fit check; any other remembered value is
    // ignored.
    if (const std::optional<double> recordado = ajustes::zoomRecordado(); recordado && esPaso(*recordado))
        return *recordado;
    // The whole screen's height, panels included, unlike cabe's available area.
    return pantalla ? zoomParaAltura(pantalla->geometry().height()) : pasos_.front();
}

void ajustar(QWidget *ventana)
{
    if (DisenoVentana *d = DisenoVentana::de(ventana))
        d->aplicar();
}

void registrar(QWidget *ventana)
{
    // A second call for the same window adds neither another design nor duplicate shortcuts.
    if (DisenoVentana::de(ventana))
        return;
    // No pointer is kept here; later calls reach it through DisenoVentana::de.
    new DisenoVentana(ventana, zoom_);
    // Both sequences are listed so the key works whether plus is typed with Shift on the equals
    // key or not.
    teclas(ventana, {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}, acercar);
    teclas(ventana, {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, alejar);
    teclas(ventana, {QKeySequence(Qt::CTRL | Qt::Key_0)}, restablecer);
}

} // namespace zw::escala
