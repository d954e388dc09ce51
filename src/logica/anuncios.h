// What the player is told as it happens, for a screen reader and for the game's own voice.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace zw {

class Juego;

// Decides what is said aloud, and in what order: the action line as it grows
// (the verb, each pick, the finished line before its reply), every reply in
// full, the new scene's name after the reply that led there, and the windows
// the windows' side reports as they open. What happens in one turn of the
// event loop is said at once, in the order it happened, as one announcement:
// a new announcement cuts the one before it short, in a reader as in a voice.
class Anuncios : public QObject
{
    Q_OBJECT

public:
    explicit Anuncios(Juego &juego, QObject *parent = nullptr);

    // Something else to say in this turn. porLector: a screen reader does not
    // already say it by itself (as it says a window's name and its focus when
    // the window is activated); the voice says everything.
    void decir(const QString &texto, bool porLector = true);

    // A window about to open: its name and the first thing in it, said with
    // what came before it at once, before the window comes up. A reader
    // hears the window from its activation itself.
    void ventanaAbierta(const QString &nombre, const QString &primero);

signals:
    // One announcement: voz is everything said in the turn, lector the part a
    // screen reader is to be told (possibly empty).
    void anuncio(const QString &voz, const QString &lector);

private:
    void soltar();

    Juego &juego_;
    QStringList voz_, lector_;
};

} // namespace zw
