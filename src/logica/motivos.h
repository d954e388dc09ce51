// Why a file of the player's could not be read or written, in the game's own
// Spanish: the saved game, the settings and the pictures all say it here.
#pragma once

#include "ficheros.h"

#include <QString>
#include <QtGlobal>

namespace zw::motivos {

// The file a reason is about: a missing one, for instance, is told as what
// the player knows it by.
enum class Fichero { Partida, Ajustes, Dibujo };

// The reason, without a final stop; `tamanoMaximo` is the limit a
// DemasiadoGrande passed.
QString explicar(const ficheros::Resultado &r, Fichero cual, qint64 tamanoMaximo = 0);

// What a system error number means, in Spanish: the system's own text is
// English whatever the player's language, so it never reaches him.
QString delSistema(int error);

// A file larger than `bytes`.
QString pasaDe(qint64 bytes);

} // namespace zw::motivos
