// Where the game in a terminal reads its lines and writes its own: line editing on a terminal, plain lines elsewhere.
#include "consola.h"

#include <QFile>
#include <QIODevice>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <histedit.h>
#include <langinfo.h>
#include <signal.h>
#include <string>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace zw::texto {

QString visible(const QString &linea)
{
    QString limpia;
    limpia.reserve(linea.size());
    for (const QChar c : linea) {
        const char16_t u = c.unicode();
        if (u == u'\t')
            limpia += QLatin1Char(' ');
        else if (u < 0x20)
            limpia += QChar(char16_t(0x2400 + u));  // ␀ … ␟
        else if (u == 0x7f)
            limpia += QChar(char16_t(0x2421));      // ␡
        else if (u >= 0x80 && u < 0xa0)
            limpia += QChar(char16_t(0xfffd));      // C1 controls have no picture
        else
            limpia += c;
    }
    return limpia;
}

namespace {

// One character as the terminal shows it: a code point with its combining marks.
qsizetype finDeLetra(const QString &texto, qsizetype i)
{
    const auto esMarca = [](char32_t u) {
        const QChar::Category c = QChar::category(u);
        return c == QChar::Mark_NonSpacing || c == QChar::Mark_Enclosing || c == QChar::Other_Format;
    };
    const auto siguiente = [&texto](qsizetype &j) {
        char32_t u = texto.at(j).unicode();
        if (QChar::isHighSurrogate(u) && j + 1 < texto.size() && texto.at(j + 1).isLowSurrogate()) {
            u = QChar::surrogateToUcs4(texto.at(j), texto.at(j + 1));
            ++j;
        }
        ++j;
        return u;
    };
    siguiente(i);
    while (i < texto.size()) {
        qsizetype j = i;
        if (!esMarca(siguiente(j)))
            break;
        i = j;
    }
    return i;
}

} // namespace

int anchura(const QString &texto)
{
    int n = 0;
    for (qsizetype i = 0; i < texto.size(); i = finDeLetra(texto, i))
        ++n;
    return n;
}

QStringList partir(const QString &linea, int columnas)
{
    if (columnas <= 0 || anchura(linea) <= columnas)
        return {linea};
    QStringList filas;
    QString fila;
    int ancho = 0;
    for (const QString &palabra : linea.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int a = anchura(palabra);
        if (ancho > 0 && ancho + 1 + a <= columnas) {
            fila += QLatin1Char(' ') + palabra;
            ancho += 1 + a;
            continue;
        }
        if (ancho > 0)
            filas << fila;
        fila.clear();
        ancho = 0;
        // Wider than a row: cut letter by letter.
        for (qsizetype i = 0; i < palabra.size();) {
            const qsizetype fin = finDeLetra(palabra, i);
            if (ancho == columnas) {
                filas << fila;
                fila.clear();
                ancho = 0;
            }
            fila += palabra.mid(i, fin - i);
            ++ancho;
            i = fin;
        }
    }
    if (!fila.isEmpty() || filas.isEmpty())
        filas << fila;
    return filas;
}

Consola::~Consola() = default;

std::optional<QString> Consola::leer(const QString &indicador)
{
    std::optional<QString> linea = leerLinea(indicador);
    // The row of the prompt stays in sight above the answer.
    filasSinLeer_ = 1;
    if (!linea)
        return linea;
    // A NUL is nothing typed: neither the end of the line nor of the input.
    linea->remove(QChar(u'\0'));
    copiar(indicador + *linea);
    return linea;
}

void Consola::escribir(const QString &linea, bool resaltada)
{
    const QString limpia = visible(linea);
    copiar(limpia);
    const Terminal t = terminal();
    const auto [empieza, acaba] = resaltada ? negrita() : std::pair<QByteArray, QByteArray>{};
    for (const QString &fila : t.salida ? partir(limpia, t.columnas) : QStringList{limpia}) {
        // One row is kept for "[Más]" itself.
        if (t.salida && t.entrada && t.filas > 1 && filasSinLeer_ >= t.filas - 1) {
            emitir(QByteArray(mas));
            esperarTecla();
            emitir("\r" + QByteArray(anchura(QString::fromUtf8(mas)), ' ') + "\r");
            filasSinLeer_ = 0;
        }
        emitir(empieza + fila.toUtf8() + acaba + '\n');
        ++filasSinLeer_;
    }
}

void Consola::copiarEn(std::unique_ptr<QFile> fichero)
{
    copia_ = std::move(fichero);
}

std::unique_ptr<QFile> Consola::dejarDeCopiar()
{
    return std::move(copia_);
}

void Consola::copiar(const QString &linea)
{
    if (!copia_)
        return;
    copia_->write(visible(linea).toUtf8() + '\n');
    copia_->flush();
}

namespace {

// One line, byte by byte from `siguiente` (a byte, or -1 at the end): a NUL
// stays in the line, to be dropped later, and is not taken for its end.
template <typename Siguiente>
std::optional<QString> lineaDeBytes(Siguiente siguiente)
{
    QByteArray linea;
    bool algo = false;
    for (int c = siguiente(); c >= 0; c = siguiente()) {
        algo = true;
        if (c == '\n')
            break;
        linea += char(c);
    }
    if (!algo)
        return std::nullopt;
    while (linea.endsWith('\r'))
        linea.chop(1);
    return QString::fromUtf8(linea);
}

} // namespace

std::optional<QString> ConsolaSimple::leerLinea(const QString &)
{
    return lineaDeBytes([this] {
        char c = 0;
        return entrada_.getChar(&c) ? int(uchar(c)) : -1;
    });
}

void ConsolaSimple::emitir(const QByteArray &bytes)
{
    salida_.write(bytes);
    // A script reading the replies sees each one as soon as it is written.
    if (auto *fichero = qobject_cast<QFile *>(&salida_))
        fichero->flush();
}

void ConsolaSimple::esperarTecla()
{
    char c = 0;
    entrada_.getChar(&c);
}

namespace {

Terminal medir(bool entrada)
{
    Terminal t;
    t.entrada = entrada;
    t.salida = isatty(STDOUT_FILENO);
    winsize w{};
    if (t.salida && ioctl(STDOUT_FILENO, TIOCGWINSZ, &w) == 0) {
        t.columnas = w.ws_col;
        t.filas = w.ws_row;
    }
    return t;
}

// The standard streams through stdio, which hands over a pipe's bytes as
// they come: a script may wait for each answer before its next line.
class ConsolaEstandarSimple : public Consola
{
public:
    Terminal terminal() const override { return medir(false); }

protected:
    // stdio's getchar, not a line read: fgets would stop at a NUL.
    std::optional<QString> leerLinea(const QString &) override
    {
        return lineaDeBytes([] {
            const int c = std::getchar();
            return c == EOF ? -1 : c;
        });
    }

    void emitir(const QByteArray &bytes) override
    {
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
        std::fflush(stdout);
    }

    // The input is no keyboard: nothing is paused.
    void esperarTecla() override {}
};

// libedit at a keyboard.
class ConsolaTerminal : public Consola
{
public:
    explicit ConsolaTerminal(const char *programa)
    {
        // libedit reads letters beyond ASCII only in a UTF-8 locale; the game
        // writes UTF-8 whatever the locale says.
        if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0)
            std::setlocale(LC_CTYPE, "C.UTF-8");
        // Bold where the terminal's own entry knows how, and never in lines
        // that go anywhere but the screen.
        const char *noColor = std::getenv("NO_COLOR");
        if (isatty(STDOUT_FILENO) && !(noColor && *noColor))
            negrita_ = negritaDeTerminfo(STDOUT_FILENO);

        historia_ = history_init();
        HistEvent ev;
        history(historia_, &ev, H_SETSIZE, 500);
        history(historia_, &ev, H_SETUNIQUE, 1);

        // The prompt and the editing go to the screen: to the error output
        // when the game's lines go to a pipe (`| tee partida.txt`).
        FILE *pantalla = isatty(STDOUT_FILENO) ? stdout : stderr;
        el_ = el_init(programa, stdin, pantalla, stderr);
        el_set(el_, EL_CLIENTDATA, this);
        el_set(el_, EL_EDITOR, "emacs");
        el_set(el_, EL_SIGNAL, 1);
        el_set(el_, EL_PROMPT, &ConsolaTerminal::indicador);
        el_set(el_, EL_HIST, history, historia_);
        // The wide calls: the narrow ones keep copies of the names that libedit never frees.
        el_wset(el_, EL_ADDFN, L"zw-completar", L"Completa nombres y órdenes", &ConsolaTerminal::tabulador);
        el_set(el_, EL_BIND, "^I", "zw-completar", nullptr);
        // Control-C while typing drops the line, as in a shell, and never ends
        // the game: the terminal sends it as a key, not as a signal.
        el_set(el_, EL_SETTY, "-d", "-isig", nullptr);
        el_wset(el_, EL_ADDFN, L"zw-cancelar", L"Deja la línea y empieza otra", &ConsolaTerminal::cancelar);
        el_set(el_, EL_BIND, "^C", "zw-cancelar", nullptr);
        el_wset(el_, EL_ADDFN, L"zw-suspender", L"Suspende el juego", &ConsolaTerminal::suspender);
        el_set(el_, EL_BIND, "^Z", "zw-suspender", nullptr);
        // The player's own ~/.editrc, as every libedit program reads it.
        el_source(el_, nullptr);
    }

    ~ConsolaTerminal() override
    {
        el_end(el_);
        history_end(historia_);
    }

    Terminal terminal() const override { return medir(true); }

protected:
    std::optional<QString> leerLinea(const QString &indicador) override
    {
        indicador_ = visible(indicador).toUtf8();
        int cuantos = 0;
        const char *linea = el_gets(el_, &cuantos);
        if (!linea || cuantos <= 0) {
            // Control-D leaves the cursor after the prompt.
            FILE *pantalla = nullptr;
            el_get(el_, EL_GETFP, 1, &pantalla);
            std::fputc('\n', pantalla ? pantalla : stdout);
            return std::nullopt;
        }
        QString texto = QString::fromUtf8(linea);
        while (texto.endsWith(QLatin1Char('\n')) || texto.endsWith(QLatin1Char('\r')))
            texto.chop(1);
        if (!texto.trimmed().isEmpty()) {
            HistEvent ev;
            history(historia_, &ev, H_ENTER, texto.toUtf8().constData());
        }
        return texto;
    }

    void emitir(const QByteArray &bytes) override
    {
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
        std::fflush(stdout);
    }

    // Any key, read as it is pressed, not echoed; what else it sent (an
    // arrow's several bytes) goes with it.
    void esperarTecla() override
    {
        termios antes{};
        if (tcgetattr(STDIN_FILENO, &antes) != 0)
            return;
        termios cruda = antes;
        cruda.c_lflag &= ~tcflag_t(ICANON | ECHO | ISIG);
        cruda.c_cc[VMIN] = 1;
        cruda.c_cc[VTIME] = 0;
        tcsetattr(STDIN_FILENO, TCSANOW, &cruda);
        char c = 0;
        while (read(STDIN_FILENO, &c, 1) < 0 && errno == EINTR) {
        }
        cruda.c_cc[VMIN] = 0;
        tcsetattr(STDIN_FILENO, TCSANOW, &cruda);
        char resto[32];
        while (read(STDIN_FILENO, resto, sizeof resto) > 0) {
        }
        tcsetattr(STDIN_FILENO, TCSANOW, &antes);
    }

    std::pair<QByteArray, QByteArray> negrita() const override { return negrita_; }

private:
    static ConsolaTerminal *de(EditLine *el)
    {
        void *datos = nullptr;
        el_get(el, EL_CLIENTDATA, &datos);
        return static_cast<ConsolaTerminal *>(datos);
    }

    static FILE *pantalla(EditLine *el)
    {
        FILE *f = nullptr;
        el_get(el, EL_GETFP, 1, &f);
        return f ? f : stdout;
    }

    static char *indicador(EditLine *el) { return de(el)->indicador_.data(); }

    static unsigned char tabulador(EditLine *el, int)
    {
        ConsolaTerminal *yo = de(el);
        const LineInfoW *linea = el_wline(el);
        const QString antes = QString::fromWCharArray(linea->buffer, linea->cursor - linea->buffer);
        const Completado c = yo->completar ? yo->completar(antes) : Completado{};
        if (c.borrar > 0)
            el_wdeletestr(el, int(c.borrar));
        if (!c.poner.isEmpty())
            el_winsertstr(el, c.poner.toStdWString().c_str());
        if (c.opciones.isEmpty())
            return c.poner.isEmpty() ? CC_ERROR : CC_REFRESH;
        std::fprintf(pantalla(el), "\n%s\n", visible(c.opciones.join(QStringLiteral(", "))).toUtf8().constData());
        return CC_REDISPLAY;
    }

    static unsigned char cancelar(EditLine *el, int)
    {
        const LineInfoW *linea = el_wline(el);
        el_cursor(el, int(linea->lastchar - linea->cursor));
        linea = el_wline(el);
        el_wdeletestr(el, int(linea->cursor - linea->buffer));
        std::fputs("^C\n", pantalla(el));
        return CC_REDISPLAY;
    }

    // Control-Z still stops the game, as the shell expects: libedit puts the
    // terminal back as it was, and takes it again once the game goes on.
    static unsigned char suspender(EditLine *, int)
    {
        raise(SIGTSTP);
        return CC_REDISPLAY;
    }

    EditLine *el_ = nullptr;
    History *historia_ = nullptr;
    QByteArray indicador_;
    std::pair<QByteArray, QByteArray> negrita_;
};

} // namespace

std::unique_ptr<Consola> consolaEstandar(const char *programa)
{
    // The keyboard decides the prompt and the editing, as long as a screen
    // can show them.
    if (isatty(STDIN_FILENO) && (isatty(STDOUT_FILENO) || isatty(STDERR_FILENO)))
        return std::make_unique<ConsolaTerminal>(programa);
    return std::make_unique<ConsolaEstandarSimple>();
}

} // namespace zw::texto
