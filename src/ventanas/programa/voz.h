// The game's own voice: the announcements said aloud, for a player without a screen reader.
#pragma once

#include <QObject>
#include <QString>

class QTextToSpeech;

namespace zw {

// Says what the game announces through the desktop's speech service, in a
// Spanish voice, while it is on. Off unless turned on (--voz, the key V) or
// remembered on. With no speech service it stays on but silent, and says
// why once (sinServicio).
class Voz : public QObject
{
    Q_OBJECT

public:
    explicit Voz(QObject *parent = nullptr);
    ~Voz() override;

    bool activa() const { return activa_; }
    // On or off, remembered for the next run.
    void activar(bool si);
    void alternar() { activar(!activa_); }

    // While on: said now, cutting short what it was saying.
    void decir(const QString &texto);

signals:
    // What the voice was given to say (also when there is no service to say it).
    void aDecir(const QString &texto);
    // The first time it is on with no speech service; why.
    void sinServicio(const QString &porque);

private:
    bool preparar();

    QTextToSpeech *habla_ = nullptr;
    bool activa_ = false;
    bool avisado_ = false;
    bool hayServicio_ = false;
};

} // namespace zw
