// Files of the player's opened, checked and written without harm: the saved game, the settings, the pictures.
#include "ficheros.h"

#include "motivos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <utility>

#ifdef Q_OS_UNIX
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zw::ficheros {

namespace {

Q_LOGGING_CATEGORY(registro, "zarrapio.ficheros", QtInfoMsg)

// A folder that is not there: missing, or a file in its place or in the place
// of one above it (~/.local/share made a file), which no mkdir will mend.
Motivo carpetaQueFalta(const QString &carpeta)
{
    QFileInfo info(carpeta);
    while (!info.exists() && !info.isRoot()) {
        const QString arriba = info.absolutePath();
        if (arriba == info.absoluteFilePath())
            break;
        info.setFile(arriba);
    }
    return info.exists() && !info.isDir() ? Motivo::NoEsCarpeta : Motivo::SinCarpeta;
}

} // namespace

Resultado fallaLectura(int error)
{
    if (error == EIO)
        return {Motivo::ErrorDeDisco};
    return {Motivo::Ilegible, 0, motivos::delSistema(error)};
}

QString buscar(const QString &carpeta, const QString &nombre)
{
    if (nombre.isEmpty() || nombre.contains(QLatin1Char('/')) || nombre.contains(QLatin1Char('\\')))
        return {};
    const QDir dir(carpeta);
    const QString exacto = dir.filePath(nombre);
    if (QFileInfo::exists(exacto))
        return exacto;
    const QFileInfoList todos = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &f : todos)
        if (f.exists() && f.fileName().compare(nombre, Qt::CaseInsensitive) == 0)
            return f.filePath();
    return {};
}

bool esTemporal(const QString &nombre, const QString &fichero)
{
    const QString prefijo = QLatin1Char('.') + fichero + QLatin1String(marcaTemporal);
    if (nombre.size() != prefijo.size() + 6 || !nombre.startsWith(prefijo))
        return false;
    for (qsizetype i = prefijo.size(); i < nombre.size(); ++i)
        if (!nombre.at(i).isLetterOrNumber() || nombre.at(i).unicode() > 0x7F)
            return false;
    return true;
}

#ifdef Q_OS_UNIX

namespace {

// A descriptor closed when it goes out of scope.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int f) : fd(f) {}
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    int soltar() { return std::exchange(fd, -1); }
};

QString porQueDeOtros(const struct stat &st, const QString &que)
{
    if (st.st_uid != ::geteuid() && st.st_uid != 0)
        return QStringLiteral("%1 es de otro usuario").arg(que);
    if (st.st_mode & S_IWOTH)
        return QStringLiteral("cualquier usuario puede cambiar %1").arg(que);
    return {};
}

Resultado delSistema(Motivo m, int error)
{
    return {m, 0, motivos::delSistema(error)};
}

// Why an open for reading failed: a socket or a device refuses to open at all,
// and is no file either.
Resultado fallaApertura(int carpeta, const char *nombre, int error)
{
    struct stat st {};
    if (error != ENOENT && ::fstatat(carpeta, nombre, &st, 0) == 0 && !S_ISREG(st.st_mode))
        return {Motivo::NoEsFichero};
    if (error == ENOENT)
        return {Motivo::NoHayFichero};
    return fallaLectura(error);
}

// What the system said when a write failed, in the game's terms.
Resultado fallaEscritura(int error)
{
    switch (error) {
    case ENOENT: return {Motivo::SinCarpeta};
    case ENOTDIR: return {Motivo::NoEsCarpeta};
    case EACCES:
    case EPERM: return {Motivo::SinPermiso};
    case EROFS: return delSistema(Motivo::SinPermiso, error);
    case ENOSPC: return {Motivo::DiscoLleno};
#ifdef EDQUOT
    case EDQUOT: return delSistema(Motivo::DiscoLleno, error);
#endif
    case EFBIG: return {Motivo::LimiteDeTamano};
    case EIO: return {Motivo::ErrorDeDisco};
    default: return delSistema(Motivo::NoSePuedeEscribir, error);
    }
}

// The folder at `dir`, opened and checked as the start checks graficos/.
Resultado abrirCarpetaEn(const QString &dir, bool paraEscribir, int &carpeta)
{
    carpeta = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (carpeta < 0) {
        const int error = errno;
        if (!paraEscribir)
            return error == ENOENT || error == ENOTDIR ? Resultado{Motivo::NoHayFichero} : fallaLectura(error);
        if (error == ENOENT || error == ENOTDIR)
            return {carpetaQueFalta(dir)};
        return fallaEscritura(error);
    }
    return {};
}

// The file as the start looks at it (links followed): a regular file of the
// player's or root's that others may not write, or nothing.
Resultado mirarFichero(int carpeta, const QByteArray &nombre, struct stat &st, bool &existe)
{
    existe = ::fstatat(carpeta, nombre.constData(), &st, 0) == 0;
    if (!existe) {
        const int error = errno;
        struct stat enlace {};
        if (error == ENOENT && ::fstatat(carpeta, nombre.constData(), &enlace, AT_SYMLINK_NOFOLLOW) == 0)
            return {Motivo::DeOtros, 0, QStringLiteral("su partida es un enlace a nada")};
        return error == ENOENT ? Resultado{} : delSistema(Motivo::Ilegible, error);
    }
    if (!S_ISREG(st.st_mode))
        return {Motivo::NoEsFichero};
    if (const QString porque = porQueDeOtros(st, QStringLiteral("su partida")); !porque.isEmpty())
        return {Motivo::DeOtros, 0, porque};
    // Taken off by the player, the write bit says "keep this one": root, who
    // could write it anyway, keeps it too.
    if (!(st.st_mode & S_IWUSR) || (::faccessat(carpeta, nombre.constData(), W_OK, AT_EACCESS) != 0 && errno == EACCES))
        return {Motivo::SoloLectura};
    return {};
}

// Whether the file open at `fd` is still the one named `nombre` in the folder.
bool sigueAhi(int carpeta, const char *nombre, int fd)
{
    struct stat abierto {}, nombrado {};
    return ::fstat(fd, &abierto) == 0 && ::fstatat(carpeta, nombre, &nombrado, AT_SYMLINK_NOFOLLOW) == 0
           && abierto.st_dev == nombrado.st_dev && abierto.st_ino == nombrado.st_ino;
}

// What an interrupted write left under the game's own hidden names: regular
// files of this user's, never followed through a link, that no write holds
// locked. A game writing one keeps its lock until the rename, so another
// game's save in progress is never taken for a leftover.
void quitarTemporales(int carpeta, const QString &fichero, const QString &dir)
{
    const int copia = ::dup(carpeta);
    if (copia < 0)
        return;
    DIR *lista = ::fdopendir(copia);
    if (!lista) {
        ::close(copia);
        return;
    }
    while (const dirent *e = ::readdir(lista)) {
        const QString nombre = QFile::decodeName(e->d_name);
        if (!esTemporal(nombre, fichero))
            continue;
        struct stat st {};
        if (::fstatat(carpeta, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)
            || st.st_uid != ::geteuid())
            continue;
        const Descriptor resto(::openat(carpeta, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (resto.fd < 0 || ::flock(resto.fd, LOCK_EX | LOCK_NB) != 0 || !sigueAhi(carpeta, e->d_name, resto.fd)
            || ::unlinkat(carpeta, e->d_name, 0) != 0)
            continue;
        qCInfo(registro).noquote() << "Quitado" << QDir(dir).filePath(nombre) << "- lo dejó un guardado interrumpido.";
    }
    ::closedir(lista);
}

bool escribirTodo(int fd, const QByteArray &bytes)
{
    qsizetype hecho = 0;
    while (hecho < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + hecho, size_t(bytes.size() - hecho));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        hecho += n;
    }
    return true;
}

// A plain file opened for reading relative to `carpeta` (AT_FDCWD: the
// current folder) and handed to `fichero`; with `de`, refused when others
// could change it (`de` names it in the reason).
Resultado abrirParaLeer(int carpeta, const QByteArray &nombre, QFile &fichero, const QString &de = {})
{
    const int fd = ::openat(carpeta, nombre.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return fallaApertura(carpeta, nombre.constData(), errno);
    Descriptor abierto(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return {Motivo::NoEsFichero};
    if (!de.isEmpty())
        if (const QString porque = porQueDeOtros(st, de); !porque.isEmpty())
            return {Motivo::DeOtros, 0, porque};
    if (!fichero.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return {Motivo::Ilegible};
    abierto.soltar();
    return {};
}

} // namespace

Resultado abrirFicheroNormal(const QString &ruta, QFile &fichero)
{
    return abrirParaLeer(AT_FDCWD, QFile::encodeName(ruta), fichero);
}

QString deOtros(const QString &ruta, const QString &que)
{
    struct stat st {};
    if (::stat(QFile::encodeName(ruta).constData(), &st) != 0)
        return errno == ENOENT ? QStringLiteral("%1 es un enlace a nada").arg(que)
                               : QStringLiteral("no se puede mirar %1").arg(que);
    return porQueDeOtros(st, que);
}

EnCarpeta::EnCarpeta(const QString &ruta)
    : ruta_(ruta)
{
}

EnCarpeta::~EnCarpeta()
{
    if (carpeta_ >= 0)
        ::close(carpeta_);
}

Resultado EnCarpeta::abrirCarpeta(bool paraEscribir)
{
    const QString dir = QFileInfo(ruta_).absolutePath();
    struct stat propia {};
    if (carpeta_ >= 0 && ::fstat(carpeta_, &propia) == 0 && propia.st_nlink == 0) {
        // Removed, with nothing left in it to keep: opened afresh like a first time.
        ::close(std::exchange(carpeta_, -1));
    }
    if (carpeta_ < 0) {
        int fd = -1;
        if (Resultado r = abrirCarpetaEn(dir, paraEscribir, fd); !r)
            return r;
        carpeta_ = fd;
    } else {
        // The folder kept is used, never whatever the path leads to now.
        struct stat ahora {};
        if (::stat(QFile::encodeName(dir).constData(), &ahora) != 0 || ahora.st_dev != propia.st_dev
            || ahora.st_ino != propia.st_ino) {
            qCWarning(registro).noquote() << dir << "ya no es la carpeta que se abrió al principio.";
            return {Motivo::CarpetaCambiada};
        }
    }
    struct stat st {};
    if (::fstat(carpeta_, &st) != 0)
        return delSistema(Motivo::Ilegible, errno);
    if (const QString porque = porQueDeOtros(st, QStringLiteral("la carpeta")); !porque.isEmpty())
        return {Motivo::DeOtros, 0, porque};
    return {};
}

Resultado EnCarpeta::leer(QFile &fichero)
{
    if (Resultado r = abrirCarpeta(false); !r)
        return r;
    return abrirParaLeer(carpeta_, QFile::encodeName(QFileInfo(ruta_).fileName()), fichero,
                         QStringLiteral("su partida"));
}

Resultado EnCarpeta::escribir(const QByteArray &bytes)
{
    // Past a file-size limit the system sends a signal that ends the program;
    // ignored, the write fails with EFBIG and the game goes on.
    std::signal(SIGXFSZ, SIG_IGN);

    if (Resultado r = abrirCarpeta(true); !r)
        return r;
    const int carpeta = carpeta_;
    const QString fichero = QFileInfo(ruta_).fileName();
    const QByteArray nombre = QFile::encodeName(fichero);
    struct stat antes {};
    bool existe = false;
    if (Resultado r = mirarFichero(carpeta, nombre, antes, existe); !r)
        return r;
    quitarTemporales(carpeta, fichero, QFileInfo(ruta_).absolutePath());

    // A hidden name with the game's mark, made new: never a name of the
    // player's. Locked at once, and made again unless still there once
    // locked: another game's clean-up may have taken it between the two.
    static constexpr char letras[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray temporal;
    int fd = -1;
    for (int intento = 0; fd < 0 && intento < 100; ++intento) {
        temporal = '.' + nombre + marcaTemporal;
        for (int i = 0; i < 6; ++i)
            temporal += letras[QRandomGenerator::global()->bounded(int(sizeof letras - 1))];
        fd = ::openat(carpeta, temporal.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return fallaEscritura(errno);
        if (fd < 0)
            continue;
        // Where no lock can be had (some network file systems) the write goes
        // on without one, as it always had.
        ::flock(fd, LOCK_EX);
        if (!sigueAhi(carpeta, temporal.constData(), fd)) {
            ::close(fd);
            fd = -1;
        }
    }
    if (fd < 0)
        return fallaEscritura(EEXIST);
    Descriptor nuevo(fd);
    // The replaced file's permissions carry over, as a save in place would
    // keep them. A new one takes the umask's, but never others' write: under
    // umask 000 the game would refuse its own save at the next load.
    struct stat hecho {};
    const mode_t modo = existe ? antes.st_mode & 07777
                               : (::fstat(fd, &hecho) == 0 ? hecho.st_mode & 07777 & ~mode_t(S_IWOTH) : 0600);
    bool bien = ::fchmod(fd, modo) == 0 && escribirTodo(fd, bytes) && ::fsync(fd) == 0;
    int error = errno;
    if (bien) {
        // Renamed with the lock still held, then let go: a clean-up that waited
        // finds the name gone.
        bien = ::renameat(carpeta, temporal.constData(), carpeta, nombre.constData()) == 0;
        error = errno;
        bien = ::close(nuevo.soltar()) == 0 && bien;
    }
    if (!bien) {
        ::unlinkat(carpeta, temporal.constData(), 0);
        return fallaEscritura(error);
    }
    ::fsync(carpeta); // the rename itself, on disk
    return {};
}

Resultado hacerCarpeta(const QString &carpeta)
{
    const QString ruta = QDir::cleanPath(QFileInfo(carpeta).absoluteFilePath());
    if (QFileInfo(ruta).isDir())
        return {};
    const QString arriba = QFileInfo(ruta).absolutePath();
    if (arriba != ruta)
        if (Resultado r = hacerCarpeta(arriba); !r)
            return r;
    const QByteArray nativa = QFile::encodeName(ruta);
    if (::mkdir(nativa.constData(), 0700) != 0)
        return errno == EEXIST && QFileInfo(ruta).isDir() ? Resultado{} : fallaEscritura(errno);
    // The umask may have taken bits the owner needs; others get none either way.
    const Descriptor hecha(::open(nativa.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (hecha.fd < 0 || ::fchmod(hecha.fd, 0700) != 0)
        return fallaEscritura(errno);
    return {};
}

#else

// Elsewhere no owner or FIFO can get in the way: the files are used by name.
Resultado abrirFicheroNormal(const QString &ruta, QFile &fichero)
{
    const QFileInfo info(ruta);
    if (!info.exists())
        return {Motivo::NoHayFichero};
    if (!info.isFile())
        return {Motivo::NoEsFichero};
    fichero.setFileName(ruta);
    if (!fichero.open(QIODevice::ReadOnly))
        return {Motivo::Ilegible};
    return {};
}

QString deOtros(const QString &, const QString &)
{
    return {};
}

EnCarpeta::EnCarpeta(const QString &ruta)
    : ruta_(ruta)
{
}

EnCarpeta::~EnCarpeta() = default;

Resultado EnCarpeta::abrirCarpeta(bool)
{
    return {};
}

Resultado EnCarpeta::leer(QFile &fichero)
{
    return abrirFicheroNormal(ruta_, fichero);
}

Resultado EnCarpeta::escribir(const QByteArray &bytes)
{
    const QFileInfo destino(ruta_);
    if (destino.exists() && !destino.isFile())
        return {Motivo::NoEsFichero};
    if (destino.exists() && !destino.isWritable())
        return {Motivo::SoloLectura};
    if (!QFileInfo(destino.absolutePath()).isDir())
        return {carpetaQueFalta(destino.absolutePath())};
    QSaveFile fichero(ruta_);
    if (!fichero.open(QIODevice::WriteOnly) || fichero.write(bytes) != bytes.size() || !fichero.commit())
        return {Motivo::NoSePuedeEscribir};
    return {};
}

Resultado hacerCarpeta(const QString &carpeta)
{
    return QDir().mkpath(carpeta) ? Resultado{} : Resultado{carpetaQueFalta(carpeta)};
}

#endif

} // namespace zw::ficheros
