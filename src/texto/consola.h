// Where the game in a terminal reads its lines and writes its own: line editing on a terminal, plain lines elsewhere.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QIODevice;

namespace zw::texto {

// What Tab does to the line: take back the last `borrar` characters before
// the cursor and put `poner` there; with several names left, `opciones` lists
// them.
struct Completado {
    qsizetype borrar = 0;
    QString poner;
    QStringList opciones;
};

// What the game talks to, as far as the lines care.
struct Terminal {
    bool entrada = false;  // a keyboard: a prompt, line editing, a key for "[Más]"
    bool salida = false;   // a screen: words wrapped and paused
    int columnas = 0;      // 0: unknown, nothing wrapped
    int filas = 0;         // 0: unknown, nothing paused
};

// The line as it may reach a terminal: control characters, which could move
// the cursor, retitle the window or clear the screen, shown as their visible
// pictures (ESC as ␛); a tab as a blank.
QString visible(const QString &linea);

// Columns taken on a terminal: one per character, none for combining marks.
int anchura(const QString &texto);

// The line cut into rows of at most `columnas`, between words where it can,
// a word wider than a row cut where the row ends. Whole when `columnas` <= 0.
QStringList partir(const QString &linea, int columnas);

inline constexpr char mas[] = "[Más]";

class Consola
{
public:
    virtual ~Consola();

    // One typed line without its line end or any NUL; nothing once the input
    // has ended. The prompt is shown only at a keyboard.
    std::optional<QString> leer(const QString &indicador);
    // One line of the game's, shown safe (visible), wrapped at the screen's
    // width, with a "[Más]" pause when a turn's lines would scroll its first
    // ones away before they are read. `resaltada` may make it bold on a
    // terminal, and says nothing that the words do not.
    void escribir(const QString &linea, bool resaltada = false);

    // What is talked to, asked again at every line: a resized window counts.
    virtual Terminal terminal() const = 0;

    // The transcript: from now on every line written and typed is copied to
    // `fichero` too, until dejarDeCopiar(). The file is the caller's.
    void copiarEn(std::unique_ptr<QFile> fichero);
    std::unique_ptr<QFile> dejarDeCopiar();

    // Asked at each Tab, with the line up to the cursor.
    std::function<Completado(const QString &antes)> completar;

protected:
    virtual std::optional<QString> leerLinea(const QString &indicador) = 0;
    // Bytes as they are, to the output.
    virtual void emitir(const QByteArray &bytes) = 0;
    // Waits for one key at the keyboard.
    virtual void esperarTecla() = 0;
    // What turns bold on and off; empty where it may not be used.
    virtual std::pair<QByteArray, QByteArray> negrita() const { return {}; }

private:
    void copiar(const QString &linea);

    int filasSinLeer_ = 0;  // rows shown since the player last looked: typed or pressed a key
    std::unique_ptr<QFile> copia_;
};

// Plain lines over two devices, in UTF-8: what a script, a pipe or a test
// talks to. No prompt, no bold; wrapped and paused as `terminal` says, the
// key for "[Más]" read from `entrada` as one byte.
class ConsolaSimple : public Consola
{
public:
    ConsolaSimple(QIODevice &entrada, QIODevice &salida, Terminal terminal = {})
        : entrada_(entrada), salida_(salida), terminal_(terminal) {}

    Terminal terminal() const override { return terminal_; }

protected:
    std::optional<QString> leerLinea(const QString &indicador) override;
    void emitir(const QByteArray &bytes) override;
    void esperarTecla() override;

private:
    QIODevice &entrada_;
    QIODevice &salida_;
    Terminal terminal_;
};

// The standard input and output: libedit's line editing, history and Tab when
// the input is a terminal (its prompt and editing on the error output when the
// output is not one); plain lines otherwise.
std::unique_ptr<Consola> consolaEstandar(const char *programa);

// The terminal's own strings to turn bold on and off, from its terminfo entry
// for $TERM; none for a TERM it has no entry for, or no bold.
std::pair<QByteArray, QByteArray> negritaDeTerminfo(int fd);

} // namespace zw::texto
