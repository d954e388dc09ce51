// Pictures drawn ahead of need, on one worker, into the cache of pictures.
#include "adelanto.h"

#include "escenas.h"
#include "imagen.h"

#include <QApplication>
#include <QEvent>
#include <QSet>
#include <QThreadPool>

namespace zw::imagenes {

namespace {

// A pool of its own, so the thread count and priority set in prepararAdelantos touch only the
// drawing ahead.
QThreadPool &trabajador()
{
    static QThreadPool pool;
    return pool;
}

// The keys asked for and not arrived yet; only the main thread touches it.
QSet<QString> &pendientes()
{
    static QSet<QString> claves;
    return claves;
}

} // namespace

void prepararAdelantos()
{
    // At most one picture is read ahead at a time.
    trabajador().setMaxThreadCount(1);
    // Behind anything the player is waiting for.
    trabajador().setThreadPriority(QThread::LowestPriority);
    // Nothing drawn ahead may arrive for a program that is going away.
    qAddPostRoutine(pararAdelantos);
}

void adelantar(const QList<Fuente> &orden, QSize fisico, double ratio)
{
    if (orden.isEmpty() || fisico.isEmpty() || !QCoreApplication::instance())
        return;
    // A request is known by its first source's key. The same list at the same size is skipped
    // while it is pending or once it is kept, even when a later source was the one read.
    const QString primera = clave(orden.first(), fisico);
    if (guardada(primera) || pendientes().contains(primera))
        return;
    pendientes().insert(primera);
    trabajador().start([orden, fisico, ratio, primera] {
        QImage imagen;
        QString hecha;
        for (const Fuente &f : orden) {
            imagen = leer(f, fisico);
            if (!imagen.isNull()) {
                hecha = clave(f, fisico);
                break;
            }
        }
        // The reply goes back to the main thread through the application object, because only that
        // thread touches pendientes() and fills the cache. hecha is the key of the source actually
        // read, which may differ from primera.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [primera, hecha, imagen = std::move(imagen), ratio] {
                pendientes().remove(primera);
                if (!imagen.isNull())
                    guardar(hecha, imagen, ratio);
            },
            Qt::QueuedConnection);
    });
}

void pararAdelantos()
{
    // clear drops the tasks not yet started, and waitForDone waits for the running one. Emptying
    // pendientes() lets later requests through again.
    trabajador().clear();
    trabajador().waitForDone();
    pendientes().clear();
}

void adelantarOcultas()
{
    for (QWidget *ventana : QApplication::topLevelWidgets())
        for (Imagen *imagen : ventana->findChildren<Imagen *>())
            if (!imagen->isVisible() && !imagen->enTarjeta())
                adelantar(propias(imagen->orden()), imagen->fisico(), imagen->devicePixelRatioF());
}

AdelantoDeEscenas::AdelantoDeEscenas(Imagen *imagen, const QString &carpeta, int anchoDiseno)
    : QObject(imagen)
    , imagen_(imagen)
    , carpeta_(carpeta)
    , anchoDiseno_(anchoDiseno)
{
    imagen->installEventFilter(this);
}

// A running timer is not restarted, so a burst of resizes fires once, esperaMs after the first of
// them.
bool AdelantoDeEscenas::eventFilter(QObject *objeto, QEvent *e)
{
    // Shown, resized (a new zoom), or moved to a screen of another density.
    if (objeto == imagen_ && !carpeta_.isEmpty() && !reloj_.isActive()
        && (e->type() == QEvent::Show || e->type() == QEvent::Resize || e->type() == QEvent::ScreenChangeInternal))
        reloj_.start(esperaMs, this);
    return QObject::eventFilter(objeto, e);
}

void AdelantoDeEscenas::timerEvent(QTimerEvent *e)
{
    if (e->timerId() != reloj_.timerId())
        return QObject::timerEvent(e);
    reloj_.stop();
    // imagen_ is null once the picture is gone.
    if (!imagen_ || !imagen_->isVisible())
        return;
    const QSize fisico = imagen_->fisico();
    // At 4 bytes a pixel, 2048x2048 is exactly 16 MiB and is still drawn ahead, while 2560x1700
    // (17,408,000 bytes) is skipped.
    if (qint64(fisico.width()) * fisico.height() * bytesPorPixel > bytesPorEscena)
        return;
    const QString hecho = QStringLiteral("%1x%2").arg(fisico.width()).arg(fisico.height());
    // Only the last size is remembered, so going to a new size and back draws everything again.
    if (std::exchange(hecho_, hecho) == hecho)
        return;
    // A control 1280 pixels wide for a 640-pixel design gives 2.0, so ordenPara tries the @2x
    // picture first.
    const double densidad = fisico.width() / double(anchoDiseno_);
    for (int n = primeraEscena; n <= ultimaEscena; ++n)
        if (const QString ruta = buscarEscena(carpeta_, n); !ruta.isEmpty())
            adelantar(propias(ordenPara(fuentesDe(ruta), densidad)), fisico, imagen_->devicePixelRatioF());
}

} // namespace zw::imagenes
