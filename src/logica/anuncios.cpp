// What the player is told as it happens, for a screen reader and for the game's own voice.
#include "anuncios.h"

#include "juego.h"
#include "zonas.h"

namespace zw {

namespace {

// The pieces of one turn read as sentences: a piece without its own stop
// (an action line, a scene's name) gets one before the next.
QString unir(const QStringList &partes)
{
    QString todo;
    for (const QString &p : partes) {
        if (!todo.isEmpty()) {
            if (!QStringLiteral(".!?:…").contains(todo.back()))
                todo += QLatin1Char('.');
            todo += QLatin1Char(' ');
        }
        todo += p;
    }
    return todo;
}

} // namespace

Anuncios::Anuncios(Juego &juego, QObject *parent)
    : QObject(parent)
    , juego_(juego)
{
    // The line as it stands after each change: the verb, each pick, and the
    // finished line, which comes before its reply.
    connect(&juego_, &Juego::accionesCambiadas, this, [this](const QString &linea) { decir(linea); });
    // An emptied reply list is nothing to say; a new reply is said whole.
    connect(&juego_, &Juego::resultadoCambiado, this, [this] { decir(juego_.resultado().join(QLatin1Char(' '))); });
    connect(&juego_, &Juego::escenaCambiada, this, [this](int escena) { decir(nombreEscena(escena)); });
}

void Anuncios::decir(const QString &texto, bool porLector)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return;
    voz_ << t;
    if (porLector)
        lector_ << t;
    // Said once the turn is over, in one piece, so nothing of it is cut short
    // by the rest, nor by what a reader says of the same turn's focus moves
    // (the first thing of a new scene), which come before it.
    if (voz_.size() == 1)
        QMetaObject::invokeMethod(this, &Anuncios::soltar, Qt::QueuedConnection);
}

void Anuncios::ventanaAbierta(const QString &nombre, const QString &primero)
{
    decir(unir({nombre, primero}), false);
    // What led there is said first: said after, it would talk over the
    // window's own presentation.
    soltar();
}

void Anuncios::soltar()
{
    if (voz_.isEmpty())
        return;
    const QString voz = unir(voz_), lector = unir(lector_);
    voz_.clear();
    lector_.clear();
    emit anuncio(voz, lector);
}

} // namespace zw
