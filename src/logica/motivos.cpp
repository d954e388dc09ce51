// Why a file of the player's could not be read or written, in the game's own Spanish.
#include "motivos.h"

#include <cerrno>

namespace zw::motivos {

QString pasaDe(qint64 bytes)
{
    constexpr qint64 mega = 1024 * 1024;
    // Whole megabytes above one are told in MB: 3145728 gives "pasa de 3 MB", while exactly
    // 1048576, not above one MB, and 1500000, not whole, are told in bytes.
    if (bytes > mega && bytes % mega == 0)
        return QStringLiteral("pasa de %1 MB").arg(bytes / mega);
    return QStringLiteral("pasa de %1 bytes").arg(bytes);
}

QString explicar(const ficheros::Resultado &r, Fichero cual, qint64 tamanoMaximo)
{
    using ficheros::Motivo;
    // The saved game has its own wording for several reasons.
    const bool partida = cual == Fichero::Partida;
    QString texto;
    switch (r.motivo) {
    // Success has nothing to say and no system text is added.
    case Motivo::Ninguno: return {};
    case Motivo::NoHayFichero:
        // Settings are missing only as a link to nothing: a missing file is no failure.
        texto = partida ? QStringLiteral("no hay ninguna partida guardada")
              : cual == Fichero::Ajustes ? QStringLiteral("es un enlace a nada")
                                         : QStringLiteral("no existe");
        break;
    case Motivo::NoEsFichero:
        // Only a picture is told plainly "no es un fichero"; the others add "normal".
        texto = cual == Fichero::Dibujo ? QStringLiteral("no es un fichero") : QStringLiteral("no es un fichero normal");
        break;
    case Motivo::Ilegible: texto = QStringLiteral("no se ha podido leer"); break;
    // The line is the one the reader counted for the field it could not take.
    case Motivo::MalFormado: texto = QStringLiteral("está mal formada en la línea %1").arg(r.linea); break;
    case Motivo::DemasiadoGrande:
        // The saved game's limit is always told in bytes; other files go through pasaDe.
        texto = partida ? QStringLiteral("la partida pasa de %1 bytes").arg(tamanoMaximo) : pasaDe(tamanoMaximo);
        break;
    case Motivo::SinCarpeta: texto = QStringLiteral("la carpeta no existe"); break;
    case Motivo::NoEsCarpeta: texto = QStringLiteral("no es una carpeta"); break;
    case Motivo::SinPermiso: texto = QStringLiteral("no hay permiso para escribir en la carpeta"); break;
    case Motivo::SoloLectura:
        texto = partida ? QStringLiteral("la partida guardada es de solo lectura") : QStringLiteral("es de solo lectura");
        break;
    case Motivo::CarpetaCambiada:
        texto = partida ? QStringLiteral("la carpeta de la partida ya no es la del principio")
                        : QStringLiteral("la carpeta ya no es la del principio");
        break;
    case Motivo::LimiteDeTamano:
        texto = QStringLiteral("pasa del tamaño de fichero que el sistema deja escribir a este programa");
        break;
    case Motivo::DiscoLleno: texto = QStringLiteral("el disco está lleno"); break;
    case Motivo::ErrorDeDisco: texto = QStringLiteral("el disco ha fallado al leer o escribir"); break;
    case Motivo::NoSePuedeEscribir: texto = QStringLiteral("no se ha podido escribir"); break;
    case Motivo::DeOtros: texto = QStringLiteral("otros usuarios podrían cambiarla"); break;
    }
    // The system's own reason, when there is one, follows in parentheses: "reason (system text)".
    if (!r.sistema.isEmpty())
        texto += QStringLiteral(" (%1)").arg(r.sistema);
    // No final stop here; partida::explicar adds one for the saved game.
    return texto;
}

QString delSistema(int error)
{
    switch (error) {
    // Zero means no error, so it yields an empty text.
    case 0: return {};
    case ENOENT: return QStringLiteral("no existe");
    case ENOTDIR: return QStringLiteral("algo que no es una carpeta está en el camino");
    case EISDIR: return QStringLiteral("es una carpeta");
    case EACCES:
    // Both numbers mean the same to the player and share one wording.
    case EPERM: return QStringLiteral("no hay permiso");
    case EROFS: return QStringLiteral("el disco es de solo lectura");
    case ENOSPC: return QStringLiteral("el disco está lleno");
#ifdef EDQUOT
    case EDQUOT: return QStringLiteral("no queda cuota de disco");
#endif
    case EFBIG: return QStringLiteral("pasa del límite de tamaño de fichero");
    case EIO: return QStringLiteral("error de entrada/salida del disco");
    case ENAMETOOLONG: return QStringLiteral("el nombre es demasiado largo");
    case ELOOP: return QStringLiteral("demasiados enlaces seguidos");
    case EMFILE:
    case ENFILE: return QStringLiteral("hay demasiados ficheros abiertos");
    case ENOMEM: return QStringLiteral("no queda memoria");
    case EBUSY: return QStringLiteral("está ocupado");
    case EEXIST: return QStringLiteral("ya existe");
    case EXDEV: return QStringLiteral("está en otro disco");
    case EINVAL: return QStringLiteral("el sistema no lo admite");
    // Any number not listed is told by its value.
    default: return QStringLiteral("error %1 del sistema").arg(error);
    }
}

} // namespace zw::motivos
