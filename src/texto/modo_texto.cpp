// The game in a terminal as the program starts it: zarrapio-world --texto.
#include "modo_texto.h"

#include "aventura_texto.h"
#include "carpetas.h"
#include "consola.h"
#include "juego.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <unistd.h>

namespace zw::texto {

int jugarEnTerminal(int &argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // A save or load that fails is told to the player, with its reason, in
    // the game's own lines; at a terminal the log would only say it again.
    if (isatty(STDERR_FILENO))
        QLoggingCategory::setFilterRules(QStringLiteral("zarrapio.partida.warning=false"));
    const carpetas::Carpetas carpetas = carpetas::elegir(carpetas::lugaresDelSistema());
    const std::unique_ptr<Consola> consola = consolaEstandar(argv[0]);
    Juego juego;
    AventuraTexto aventura(juego, *consola, carpetas);
    return aventura.jugar();
}

} // namespace zw::texto
