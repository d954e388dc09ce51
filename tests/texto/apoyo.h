// What the terminal's tests share: the game played from lines, the scene as
// it is told, the program started in a folder of its own.
#pragma once

#include "aventura_texto.h"
#include "carpetas.h"
#include "charlas.h"
#include "consola.h"
#include "imagen.h"
#include "juego.h"
#include "zonas.h"

#include <QBuffer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>

namespace prueba {

using namespace zw;

// The question the game asks before leaving.
inline const QString preguntaSalir = QStringLiteral("¿Seguro que quieres salir? Lo que no hayas guardado se pierde. (s/n)");

// Plays `escrito` in the terminal game over `juego`, to the end of the input,
// on a terminal as `terminal` says; what it wrote, line by line.
inline QStringList jugarEnTexto(Juego &juego, const carpetas::Carpetas &carpetas, const QStringList &escrito,
                                texto::Terminal terminal = {})
{
    QBuffer entrada;
    entrada.setData((escrito.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    entrada.open(QIODevice::ReadOnly);
    QBuffer salida;
    salida.open(QIODevice::WriteOnly);
    texto::ConsolaSimple consola(entrada, salida, terminal);
    texto::AventuraTexto(juego, consola, carpetas).jugar();
    return QString::fromUtf8(salida.data()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The terminal game over a game of its own, answering one line at a time;
// its saved game in a folder of its own.
struct EnTexto {
    Juego juego;
    QBuffer entrada, salida;
    QTemporaryDir dir;
    texto::ConsolaSimple consola{entrada, salida};
    texto::AventuraTexto aventura{juego, consola, {dir.path(), dir.filePath("partida")}};

    EnTexto() { salida.open(QIODevice::WriteOnly); }
    // What the game wrote for `linea`, line by line.
    QStringList atender(const QString &linea)
    {
        salida.buffer().clear();
        salida.seek(0);
        aventura.atender(linea);
        return QString::fromUtf8(salida.data()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
};

inline QByteArray contenido(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no hay)");
}

// The texts of a window's labels, in the order its form made them; pictures aside.
inline QStringList etiquetas(const QWidget &ventana)
{
    QStringList textos;
    for (const QLabel *l : ventana.findChildren<QLabel *>())
        if (!qobject_cast<const Imagen *>(l))
            textos << l->text();
    return textos;
}

inline QString lista(const QString &cabeza, const QStringList &nombres)
{
    return cabeza + nombres.join(QStringLiteral(", ")) + QLatin1Char('.');
}

// What is carried, and the scene as it is told on arrival: its name, its
// things and its places apart, in reading order, then what is carried.
inline QString llevas(const Juego &juego)
{
    return lista(QStringLiteral("Llevas: "), juego.objetos());
}

inline QStringList escena(const Juego &juego)
{
    QStringList cosas, sitios;
    for (const Zona *z : zonasEnOrden(juego.pantalla()))
        (z->tipo == Tipo::Lugar ? sitios : cosas) << QString::fromUtf8(z->nombre);
    return {nombreEscena(juego.pantalla()), lista(QStringLiteral("Cosas: "), cosas),
            lista(QStringLiteral("Sitios: "), sitios), llevas(juego)};
}

// One line of the script: what is typed and the line it must be answered
// under, an action line or a conversation's question. A line of several
// orders goes on in the next steps, typed as null.
struct Paso {
    const char *escrito;
    const char *eco = nullptr;
    const Pregunta *pregunta = nullptr;
};

// The program in a folder of its own, its player's folders inside it, with no
// display: any attempt at a window would fail at once.
inline void prepararPrograma(QProcess &juego, const QTemporaryDir &casa, const QString &term = {})
{
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.remove(QStringLiteral("DISPLAY"));
    entorno.remove(QStringLiteral("WAYLAND_DISPLAY"));
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    entorno.insert(QStringLiteral("HOME"), casa.path());
    entorno.insert(QStringLiteral("XDG_DATA_HOME"), casa.filePath("datos"));
    entorno.insert(QStringLiteral("XDG_CONFIG_HOME"), casa.filePath("config"));
    if (!term.isEmpty()) {
        entorno.insert(QStringLiteral("TERM"), term);
        entorno.remove(QStringLiteral("NO_COLOR"));
    }
    juego.setProcessEnvironment(entorno);
    juego.setWorkingDirectory(casa.path());
}


} // namespace prueba
