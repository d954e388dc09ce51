// The keyboard in every window: Space and Enter as clicks, and the focus mark.
#include "teclado.h"

#include "estilo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>

namespace zw::teclado {

bool esPulsar(const QKeyEvent *e)
{
    // The keypad modifier is masked off so the number pad's Enter counts like the main one. Any
    // other modifier, Ctrl+Enter for example, is not a click. Held keys click once because repeats
    // are rejected.
    const auto mods = e->modifiers() & ~Qt::KeypadModifier;
    return !e->isAutoRepeat() && mods == Qt::NoModifier
           && (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter);
}

namespace {

class IntroPulsa : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objeto, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const auto *k = static_cast<QKeyEvent *>(e);
            // Space is left to the button's own handling; only the two Enter keys are turned into
            // clicks here. Returning true keeps the button from also handling the key.
            if (esPulsar(k) && k->key() != Qt::Key_Space) {
                // The cast holds because introPulsaBotones installs this filter on buttons only.
                static_cast<QAbstractButton *>(objeto)->click();
                return true;
            }
        }
        return QObject::eventFilter(objeto, e);
    }
};

// Drawn above the control, a little outside it.
class EstiloMarca : public QProxyStyle
{
public:
    int styleHint(StyleHint h, const QStyleOption *o, const QWidget *w, QStyleHintReturn *r) const override
    {
        if (h == SH_FocusFrame_AboveWidget)
            return true;
        return QProxyStyle::styleHint(h, o, w, r);
    }
    int pixelMetric(PixelMetric m, const QStyleOption *o, const QWidget *w) const override
    {
        // The frame is 2 px larger on each side: a 40×20 control gets a 44×24 frame for
        // pintarMarca to draw in.
        if (m == PM_FocusFrameHMargin || m == PM_FocusFrameVMargin)
            return 2;
        return QProxyStyle::pixelMetric(m, o, w);
    }
};

class MarcaFoco : public QFocusFrame
{
public:
    explicit MarcaFoco(QWidget *parent)
        : QFocusFrame(parent)
    {
        // setStyle does not take ownership, so the style is parented to the frame and deleted with
        // it.
        auto *estilo = new EstiloMarca;
        estilo->setParent(this);
        setStyle(estilo);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        pintarMarca(p, rect());
    }
};

// A single frame for the whole application, moved from control to control. If its parent window
// deletes it, this pointer turns null and seguirFoco makes a new one.
QPointer<MarcaFoco> marco;

// Menus and windows mark themselves.
bool llevaMarca(const QWidget *w)
{
    // No focus (null) also means no mark.
    return w && !w->isWindow() && !qobject_cast<const QMenuBar *>(w) && !qobject_cast<QMenu *>(w->window());
}

void seguirFoco()
{
    QWidget *ahora = QApplication::focusWidget();
    // This runs on every focus change and on each change of visibility. Here the frame is only
    // detached, not deleted, so it can be reused.
    if (!Marca::instancia()->visible() || !llevaMarca(ahora)) {
        if (marco)
            marco->setWidget(nullptr);
        return;
    }
    if (!marco)
        marco = new MarcaFoco(ahora->parentWidget()); // moves to the window of the control it marks
    marco->setWidget(ahora);
}

} // namespace

// Keys show the mark, a mouse click hides it, in every window of the application.
class Vigia : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objeto, QEvent *e) override
    {
        // A key is first offered to the shortcuts (ShortcutOverride), and a
        // shortcut or a window's own filter may take it before any KeyPress
        // is seen here: either one counts.
        if ((e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride) && objeto->isWidgetType()) {
            // ShortcutOverride events are QKeyEvents too, so the cast holds for both types.
            const int k = static_cast<QKeyEvent *>(e)->key();
            // Shift, Ctrl and the like pressed alone, say before a modified click, leave the mark
            // hidden.
            const bool soloModificador = k == Qt::Key_Shift || k == Qt::Key_Control || k == Qt::Key_Alt
                                         || k == Qt::Key_Meta || k == Qt::Key_AltGr;
            if (!soloModificador)
                Marca::instancia()->ponerVisible(true);
        } else if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
            Marca::instancia()->ponerVisible(false);
        }
        return QObject::eventFilter(objeto, e);
    }
};

Marca *Marca::instancia()
{
    // Made on the first call, with no parent, and never deleted.
    static Marca *marca = new Marca;
    return marca;
}

void Marca::ponerVisible(bool si)
{
    // Every key press calls this, so only an actual change re-runs seguirFoco and emits cambiada.
    if (si == visible_)
        return;
    visible_ = si;
    seguirFoco();
    emit cambiada();
}

void introPulsaBotones(QWidget *ventana)
{
    // One filter serves all the buttons and is owned by the window. Buttons made after this call
    // get none.
    auto *filtro = new IntroPulsa(ventana);
    for (QAbstractButton *b : ventana->findChildren<QAbstractButton *>())
        b->installEventFilter(filtro);
}

void instalarMarcaFoco(QApplication *app)
{
    // The field is written directly, so nothing is emitted and seguirFoco does not run at install.
    Marca::instancia()->visible_ = false;
    app->installEventFilter(new Vigia(app));
    // seguirFoco ignores the old and new widgets the signal carries and asks Qt for the focus
    // itself.
    QObject::connect(app, &QApplication::focusChanged, app, &seguirFoco);
}

void pintarMarca(QPainter &p, const QRect &r)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(color(ColorPropio::BordeMarca), 1));
    // Three outlines, drawn inward from r's edge: dark 1 px at the edge, gold 2 px just inside it,
    // and dark 1 px at inset 3. A 1 px rectangle covers one pixel more than its width, so it is
    // shrunk by 1; for a 44×24 r the outer line runs from (0,0) to (43,23).
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.drawRect(r.adjusted(3, 3, -4, -4));
    p.setPen(QPen(color(ColorPropio::Marca), 2));
    p.drawRect(r.adjusted(1, 1, -2, -2));
    p.restore();
}

} // namespace zw::teclado
