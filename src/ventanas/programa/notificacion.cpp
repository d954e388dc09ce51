// What a screen reader is told without moving the focus: a notification in the active window.
#include "notificacion.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>

namespace zw {

Notificacion::Notificacion(QWidget *ventana)
    : QWidget(ventana)
{
    setObjectName(QStringLiteral("aviso"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A point in a corner, behind every control: a reader needs it shown,
    // the player never sees it.
    setGeometry(0, 0, 1, 1);
    lower();
    hide();
}

void Notificacion::anunciar(const QString &texto)
{
    // Only a hidden notification shown again is spoken: the same words twice
    // are said twice.
    hide();
    texto_ = texto;
    show();
    lower();
}

Notificacion *Notificacion::de(QWidget *ventana)
{
    auto *n = ventana->findChild<Notificacion *>(QString(), Qt::FindDirectChildrenOnly);
    return n ? n : new Notificacion(ventana);
}

void avisarAlLector(const QString &texto)
{
    if (texto.isEmpty() || !QAccessible::isActive())
        return;
    QWidget *ventana = QApplication::activeWindow();
    if (!ventana || qobject_cast<QMenu *>(ventana) || qobject_cast<QMessageBox *>(ventana)) {
        ventana = nullptr;
        const QWidgetList todas = QApplication::topLevelWidgets();
        for (auto it = todas.rbegin(); it != todas.rend() && !ventana; ++it)
            if ((*it)->isVisible() && !(*it)->objectName().isEmpty() && !qobject_cast<QMenu *>(*it))
                ventana = *it;
    }
    if (ventana)
        Notificacion::de(ventana)->anunciar(texto);
}

} // namespace zw
