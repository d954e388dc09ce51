// The game's own voice: the announcements said aloud, for a player without a screen reader.
#include "voz.h"

#include "ajustes.h"

#include <QTextToSpeech>

#include <utility>

namespace zw {

Voz::Voz(QObject *parent)
    : QObject(parent)
{
}

Voz::~Voz() = default;

void Voz::activar(bool si)
{
    activa_ = si;
    ajustes::recordarVoz(si);
    if (si)
        preparar();
    else if (habla_)
        habla_->stop();
}

void Voz::decir(const QString &texto)
{
    if (!activa_ || texto.isEmpty())
        return;
    emit aDecir(texto);
    if (preparar())
        habla_->say(texto);
}

// The speech service, found the first time the voice is on, and a Spanish
// voice in it; false while there is none.
bool Voz::preparar()
{
    if (!habla_) {
        habla_ = new QTextToSpeech(this);
        // The service may have voices but none for the system's language (a
        // bare "C" one): its start fails, and a Spanish voice mends that.
        const QList<QLocale> idiomas = habla_->availableLocales();
        for (const QLocale &l : idiomas)
            if (l.language() == QLocale::Spanish) {
                habla_->setLocale(l);
                break;
            }
        hayServicio_ = habla_->state() != QTextToSpeech::Error || habla_->locale().language() == QLocale::Spanish;
    }
    if (hayServicio_)
        return true;
    if (!std::exchange(avisado_, true)) {
        const QString porque = QTextToSpeech::availableEngines().isEmpty()
            ? QStringLiteral("no hay ningún servicio de voz instalado")
            : QStringLiteral("el servicio de voz no responde (%1)").arg(habla_->errorString());
        emit sinServicio(porque);
    }
    return false;
}

} // namespace zw
