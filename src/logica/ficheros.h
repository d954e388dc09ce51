// Files of the player's opened, checked and written without harm: the saved game, the settings, the pictures.
#pragma once

#include <QString>
#include <QtGlobal>

class QFile;

namespace zw::ficheros {

// Why a file could not be read or written.
enum class Motivo {
    Ninguno,          // it could
    NoHayFichero,     // nothing there, or a link to nothing
    NoEsFichero,      // a folder, FIFO, socket or device, or a link to one
    Ilegible,         // there, but it could not be opened or read
    MalFormado,       // ends too early or a field is wrong, at `linea`
    DemasiadoGrande,  // more than the reader or the writer takes
    SinCarpeta,       // the folder is missing
    NoEsCarpeta,      // a file stands where the folder, or one above it, should be
    SinPermiso,       // the folder or the file may not be written
    SoloLectura,      // the player took the write permission off the file itself
    CarpetaCambiada,  // the path no longer leads to the folder first used
    LimiteDeTamano,   // past the file size limit set for the program (ulimit -f)
    DiscoLleno,       // no room left: full disk or quota
    ErrorDeDisco,     // the device failed to read or write
    NoSePuedeEscribir,// any other failure to write or to put the file in place
    DeOtros           // other users could change the folder or the file (`sistema` says how)
};

struct Resultado {
    Resultado() = default;
    Resultado(Motivo m, qsizetype l = 0, const QString &s = {}) : motivo(m), linea(l), sistema(s) {}

    Motivo motivo = Motivo::Ninguno;
    qsizetype linea = 0; // MalFormado: the line, from 1, where reading stopped
    QString sistema;     // what the system said, in the game's words (motivos::delSistema), or what makes a place others'
    explicit operator bool() const { return motivo == Motivo::Ninguno; }
};

// A read that failed with the system's error number `error`, in the game's terms.
Resultado fallaLectura(int error);

// Finds `nombre` inside `carpeta` without regard to letter case, so "4.JPG" and
// "4.jpg" reach the same file on every file system. Returns the path of
// whatever stands there under that name (a file, or a folder or FIFO that the
// one who opens it then refuses), or an empty string when nothing does.
QString buscar(const QString &carpeta, const QString &nombre);

// Opens `ruta` for reading only when it is a regular file (after following
// links), without ever waiting: a FIFO in its place would block a plain open.
// The check is made on the file opened, so a name swapped since cannot slip by.
Resultado abrirFicheroNormal(const QString &ruta, QFile &fichero);

// Why others could change `ruta` (links followed), told as `que` ("la carpeta",
// "su partida"); empty when only the player or root can (a group may).
QString deOtros(const QString &ruta, const QString &que);

// A file in a folder the player's and closed to other users, read or replaced
// through that very folder. The folder is opened the first time it is needed
// and kept open for as long as this object lives: every read and write goes
// through it, and is refused (CarpetaCambiada) once the path leads to another
// folder, so neither a folder nor a link swapped afterwards can take the read
// or the write anywhere else. Owners and write bits are checked at each use.
// A folder removed meanwhile is let go, and the path opened afresh.
//
// The new bytes go to a hidden name only the game makes (marcaTemporal),
// locked while they are written, and are renamed over the file once complete,
// so a save killed at any moment leaves the old or the new file whole. Such
// names left unlocked by an interrupted write go at the next one; another
// game's write in progress holds its lock and is left alone. A file the player
// made read-only is never replaced; a file-size limit fails the write instead
// of ending the program.
class EnCarpeta
{
public:
    explicit EnCarpeta(const QString &ruta);
    ~EnCarpeta();
    EnCarpeta(const EnCarpeta &) = delete;
    EnCarpeta &operator=(const EnCarpeta &) = delete;

    const QString &ruta() const { return ruta_; }
    Resultado leer(QFile &fichero);
    Resultado escribir(const QByteArray &bytes);

private:
    Resultado abrirCarpeta(bool paraEscribir);

    QString ruta_;
    int carpeta_ = -1;
};

// Makes the folder `carpeta` and those missing above it, each the player's
// alone (0700) whatever the umask. Only folders it makes are touched.
Resultado hacerCarpeta(const QString &carpeta);

// The hidden name a write of `fichero` goes to first: "." + fichero + marca + six letters or digits.
inline constexpr char marcaTemporal[] = ".zarrapio-a-medias.";
bool esTemporal(const QString &nombre, const QString &fichero);

} // namespace zw::ficheros
