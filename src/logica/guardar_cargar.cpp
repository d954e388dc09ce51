// Saving and loading as the player asks for them, from the title window's menu or the terminal.
#include "guardar_cargar.h"

#include "carpetas.h"
#include "escenas.h"
#include "ficheros.h"
#include "partida.h"

#include <QDir>
#include <QFileInfo>

namespace zw {

// aparte_ is true when the saved game's folder, taken as an absolute directory, is not the
// pictures' folder; guardar prepares a folder only in that case.
GuardarCargar::GuardarCargar(Juego &juego, const QString &carpetaGraficos, const QString &rutaPartida,
                             const QString &aparte)
    : juego_(juego)
    , fichero_(rutaPartida)
    , porQueAparte_(aparte)
    , graficos_(carpetaGraficos)
    , aparte_(QFileInfo(rutaPartida).absoluteDir() != QDir(carpetaGraficos))
{
}

bool GuardarCargar::preguntar() const
{
    // Asks only while nothing has been started or loaded in this run and a file already stands at
    // the path; once jugada() or a successful cargar sets the flag, it stays false for the rest of
    // the run.
    return !jugadaOCargada_ && QFileInfo::exists(ruta());
}

QString GuardarCargar::pregunta()
{
    return QStringLiteral("Ya hay una partida guardada. ¿Quieres sustituirla por una partida nueva?");
}

GuardarCargar::Aviso GuardarCargar::fallo(const QString &primera, const QString &fichero, const QString &porque)
{
    // Two lines under the title "Error": the caller's sentence, then the file's absolute path in
    // the platform's separators, a colon and the reason.
    return {false, QStringLiteral("Error"),
            QStringLiteral("%1\n%2: %3").arg(primera, QDir::toNativeSeparators(QFileInfo(fichero).absoluteFilePath()), porque)};
}

GuardarCargar::Aviso GuardarCargar::guardar()
{
    // The pictures' folder is never prepared here, only one kept apart from it.
    if (aparte_)
        carpetas::prepararCarpetaDe(ruta());
    // The reason comes from partida::explicar, already ending in a stop.
    if (const partida::Resultado r = partida::guardar(juego_, fichero_); !r)
        return fallo(QStringLiteral("No se ha podido guardar la partida."), ruta(), partida::explicar(r));
    return {true, QStringLiteral("Aviso"), QStringLiteral("Partida guardada.")};
}

GuardarCargar::Aviso GuardarCargar::cargar(const Comprobacion &dibujoLegible)
{
    const QString primera = QStringLiteral(
        "No se puede cargar la partida porque no hay ninguna guardada o no se ha podido leer el fichero.");
    partida::Guardada guardada;
    // On any read failure nothing of juego_ has changed yet.
    if (const partida::Resultado r = partida::leerGuardada(fichero_, guardada); !r) {
        QString porque = partida::explicar(r);
        // The player looked for his game beside the pictures: where it is kept instead, and why.
        if (!porQueAparte_.isEmpty())
            porque = QStringLiteral("%1 La partida se guarda aquí: %2.").arg(porque, porQueAparte_);
        return fallo(primera, ruta(), porque);
    }
    // Only names the expected picture file in the error; whether the scene exists is asked of
    // buscarEscena.
    const QString dibujo = ficheroEscena(guardada.pantalla());
    if (buscarEscena(graficos_, guardada.pantalla()).isEmpty())
        return fallo(primera, QDir(graficos_).filePath(dibujo), QStringLiteral("no existe"));
    // The checker is optional: an empty std::function skips this test; when given, it fills
    // fichero and porque on a refusal.
    if (QString fichero, porque; dibujoLegible && !dibujoLegible(guardada.pantalla(), fichero, porque)) {
        qCWarning(partida::registro).noquote() << "No se ha cargado el dibujo" << fichero << "-" << porque;
        return fallo(primera, fichero, porque);
    }
    // Reached only after the file, the scene and the picture all passed, so from here preguntar
    // answers false.
    jugadaOCargada_ = true;
    partida::aplicar(juego_, guardada);
    // Success carries no title or text: there is nothing to tell the player.
    return {true, {}, {}};
}

} // namespace zw
