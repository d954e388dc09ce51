// Zarrapio World: the options of the command line, then the game.
#include "ajustes.h"
#include "aplicacion.h"
#include "carpetas.h"
#include "escala.h"
#include "modo_texto.h"
#include "ordenes.h"
#include "programa.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    zw::carpetas::nombrarPrograma();
    // Help, version and usage errors end the program inside this call, before any window system
    // exists.
    const zw::Ordenes ordenes = zw::leerOrdenes(argc, argv);
    // Terminal play returns here, before the QApplication is made, so it never needs a screen.
    if (ordenes.texto)
        return zw::texto::jugarEnTerminal(argc, argv);
    // The watcher is made before the QApplication so that a screen that cannot be opened ends with
    // its Spanish message and exit code 1.
    zw::VigiaPantalla vigia(argv[0]);
    QApplication app(argc, argv);
    // The screen is open, so Qt's held-back messages are passed on.
    vigia.soltar();
    zw::hablarEspanol(app);
    QApplication::setApplicationVersion(QStringLiteral(ZW_VERSION));
    zw::prepararPrograma(app);

    // The --zoom value, or else the starting zoom for the primary screen, goes through zoomQueCabe
    // with that same screen.
    const double elegido = zw::escala::zoomQueCabe(ordenes.zoom.value_or(
                                                       zw::escala::zoomDeInicio(QApplication::primaryScreen())),
                                                   QApplication::primaryScreen());

    const zw::carpetas::Carpetas carpetas = zw::carpetas::elegir(zw::carpetas::lugaresDelSistema());
    zw::Aplicacion juego(carpetas.graficos, carpetas.partida, carpetas.aparte);
    juego.hablarConElJugador();
    if (ordenes.voz || zw::ajustes::vozRecordada())
        juego.voz().activar(true);
    // The game's terminar signal ends the event loop with code 0, which exec returns.
    QObject::connect(&juego, &zw::Aplicacion::terminar, &app, [] { QCoreApplication::exit(0); });
    juego.arrancar(elegido);
    return app.exec();
}
