// Feeds arbitrary bytes to the game in a terminal as typed lines: the line
// reader, the parser, the game, and saving and loading in a folder of its own.
// Besides not crashing: what it writes is whole UTF-8 lines, and the game it
// reached, saved, loads back the same in a fresh game.
#include "comun.h"
#include "aventura_texto.h"
#include "consola.h"
#include "juego.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace zw;
using zw::fuzz::exigir;

namespace {

// The scene pictures copied into a folder of the fuzzer's own, where the saved game goes too.
const carpetas::Carpetas &carpetasPropias()
{
    static QTemporaryDir carpeta;
    static const carpetas::Carpetas propias = [] {
        exigir(carpeta.isValid());
        for (int n = 1; n <= 7; ++n) {
            const QString f = QStringLiteral("%1.jpg").arg(n);
            QFile::copy(QDir(QStringLiteral(ZW_GRAFICOS)).filePath(f), carpeta.filePath(f));
        }
        return carpetas::Carpetas{carpeta.path(), carpeta.filePath(QStringLiteral("partida"))};
    }();
    return propias;
}

// `escrito` typed to the game over `juego` in the terminal's way; what it wrote.
QByteArray jugar(Juego &juego, const QByteArray &escrito, bool desdeElTitulo)
{
    QBuffer entrada;
    entrada.setData(escrito);
    entrada.open(QIODevice::ReadOnly);
    QBuffer salida;
    salida.open(QIODevice::WriteOnly);
    texto::ConsolaSimple consola(entrada, salida);
    texto::AventuraTexto a(juego, consola, carpetasPropias());
    if (desdeElTitulo) {
        a.jugar();
    } else {
        while (const std::optional<QString> linea = consola.leer({}))
            a.atender(*linea);
    }
    return salida.data();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t tamano)
{
    const carpetas::Carpetas &carpetas = carpetasPropias();
    QFile::remove(carpetas.partida);

    Juego juego;
    const QByteArray escrito(reinterpret_cast<const char *>(datos), qsizetype(tamano));
    const QByteArray dicho = jugar(juego, escrito, true);
    exigir(dicho.isEmpty() || dicho.endsWith('\n'));
    exigir(QString::fromUtf8(dicho).toUtf8() == dicho);

    // Whatever the lines did, the game they reached saves and loads back whole.
    const QByteArray guardado = jugar(juego, "guardar\nsi\n", false);
    if (!guardado.endsWith("Partida guardada.\n"))
        return 0;
    Juego otro;
    otro.iniciar();
    jugar(otro, "cargar\n", false);
    exigir(otro.objetos() == juego.objetos());
    exigir(otro.pantalla() == juego.pantalla());
    return 0;
}
