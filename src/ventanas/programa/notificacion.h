// What a screen reader is told without moving the focus: a notification in the active window.
#pragma once

#include <QString>
#include <QWidget>

namespace zw {

// A screen reader speaks a notification the moment it is shown, wherever the
// focus is; nothing else it is told of reaches it unless it has the focus.
// One lives in each window that has announced something: never painted,
// never under the pointer, never in the keys' way, and hidden while no
// reader listens.
class Notificacion : public QWidget
{
    Q_OBJECT

public:
    explicit Notificacion(QWidget *ventana);

    const QString &texto() const { return texto_; }

    // Shown again with this text: said at once, in full.
    void anunciar(const QString &texto);

    // The window's own, made the first time.
    static Notificacion *de(QWidget *ventana);

protected:
    void paintEvent(QPaintEvent *) override {}

private:
    QString texto_;
};

// Told to the reader in the game's window that has the keyboard (or, while
// none has, the one on top); nothing when no reader listens.
void avisarAlLector(const QString &texto);

} // namespace zw
