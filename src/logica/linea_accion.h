// The action line built from a verb and one or two picks.
#pragma once

#include <QString>
#include <span>

namespace zw {

enum class Verbo { Hablar, Mentir, Coger, Usar, Mirar };

// A word a player may type for a verb, in lower case without accents, and the
// word that may stand before its second thing ("da el agua al bicho").
struct FormaEscrita {
    const char *palabra;
    const char *antesDeLaSegunda = "con";
};

// One verb everywhere it shows: its label on the adventure screen, how its
// click starts the action line, and the words typed for it in a terminal.
struct DatosVerbo {
    Verbo verbo;
    const char *etiqueta;               // also the label's object name
    const char *prefijo;                // "Hablar con "
    std::span<const FormaEscrita> formas;  // the infinitive first
};

// The five verbs in the order they stand on screen, which gives their number
// keys, 1 to 5. A new verb is a row here.
std::span<const DatosVerbo> verbos();
const DatosVerbo &datosVerbo(Verbo v);

// Its number key, 1 to 5 (`v` a row of verbos()); the label's hint, "Hablar (tecla 1)".
int teclaVerbo(const DatosVerbo &v);
QString pistaVerbo(const DatosVerbo &v);

// "Hablar con ", "Usar "...: how a verb click starts the action line.
QString prefijoVerbo(Verbo v);

// The action line being built: the text the player sees and the builder's own
// two words. It knows nothing of the inventory, the scenes or the rules.
class LineaAccion
{
public:
    bool admitecon = false;     // may a "Usar" line still get its " con "?
    qint16 faltanobjetos = 0;   // picks still needed before the line runs

    const QString &texto() const { return texto_; }
    void poner(const QString &texto) { texto_ = texto; }

    // A verb click: the verb's prefix, and one thing to pick (two for "Usar").
    void empezar(Verbo v);
    // A pick counts only while a line is on screen and still needs a thing.
    bool esperaCosa() const { return !texto_.isEmpty() && faltanobjetos >= 1; }
    // A pick: one thing fewer, its name appended, then ponerCon.
    void anadir(const QString &nombre);
    bool completa() const { return faltanobjetos < 1; }

    // After the first thing of a "Usar" line, appends " con " once.
    void ponerCon();
    // No further picks until the next verb.
    void cerrarAccion();

private:
    QString texto_;
};

} // namespace zw
