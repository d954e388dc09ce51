// What the game remembers between runs (the zoom, its voice), read and written only where that is safe.
#include "ajustes.h"

#include "carpetas.h"
#include "ficheros.h"
#include "motivos.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace zw::ajustes {

Q_LOGGING_CATEGORY(registro, "zarrapio.ajustes", QtInfoMsg)

namespace {

const QString claveZoom = QStringLiteral("ventanas/zoom");
const QString claveVoz = QStringLiteral("voz/activa");

// Why the file at `ruta` may not be used; empty when it may. A missing file
// may be: it is only written. QSettings opens the file by name and waits on a
// FIFO, reads a device for ever and replaces a link with a file of its own,
// so nothing reaches it before this look, made on the open file itself.
QString porQueNo(const QString &ruta)
{
    const QFileInfo info(ruta);
    if (!info.exists() && !info.isSymLink())
        return {};
    QFile abierto;
    const ficheros::Resultado r = ficheros::abrirFicheroNormal(ruta, abierto);
    if (r && abierto.size() > tamanoMaximo)
        return motivos::pasaDe(tamanoMaximo);
    return motivos::explicar(r, motivos::Fichero::Ajustes);
}

// The writer's lock beside the file: QSettings reads one already there, so a
// FIFO in its place would hold every save of the zoom.
QString porQueNoElCerrojo(const QString &ruta)
{
    const QFileInfo cerrojo(ruta + QStringLiteral(".lock"));
    if ((cerrojo.exists() || cerrojo.isSymLink()) && !cerrojo.isFile())
        return QStringLiteral("%1 no es un fichero normal").arg(cerrojo.fileName());
    return {};
}

} // namespace

QString fichero()
{
    // As QSettings() names it under the program's names, in its native format.
    return QStringLiteral("%1/%2/%3.conf")
        .arg(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
             QCoreApplication::organizationName(), QCoreApplication::applicationName());
}

namespace {

// One setting, when the file may be read.
QVariant leer(const QString &clave)
{
    const QString ruta = fichero();
    if (const QString porque = porQueNo(ruta); !porque.isEmpty()) {
        qCWarning(registro).noquote() << "No se usan los ajustes de" << ruta << "-" << porque;
        return {};
    }
    // That one file only: QSettings() would read the organisation's file and
    // the system's too, unchecked.
    return QSettings(ruta, QSettings::IniFormat).value(clave);
}

void escribir(const QString &clave, const QVariant &valor)
{
    const QString ruta = fichero();
    QString porque = porQueNo(ruta);
    if (porque.isEmpty())
        porque = porQueNoElCerrojo(ruta);
    if (!porque.isEmpty()) {
        qCWarning(registro).noquote() << "No se guardan los ajustes en" << ruta << "-" << porque;
        return;
    }
    // Made here as every folder of the game's, the player's alone: QSettings would follow the umask.
    carpetas::prepararCarpetaDe(ruta);
    QSettings ajustes(ruta, QSettings::IniFormat);
    ajustes.setValue(clave, valor);
}

} // namespace

std::optional<double> zoomRecordado()
{
    bool bien = false;
    const double z = leer(claveZoom).toDouble(&bien);
    return bien ? std::optional(z) : std::nullopt;
}

void recordarZoom(double z)
{
    escribir(claveZoom, z);
}

bool vozRecordada()
{
    return leer(claveVoz).toBool();
}

void recordarVoz(bool si)
{
    escribir(claveVoz, si);
}

} // namespace zw::ajustes
