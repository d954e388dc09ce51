// What the tests of the saved game share: a game in progress, a picture of
// everything a load may change, and files written and read back whole.
#pragma once

#include "estado.h"
#include "juego.h"
#include "objetos.h"
#include "partida.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/stat.h>

namespace prueba {

using namespace zw;
using namespace zw::partida;

inline QList<int> comoLista(const Palabras &p)
{
    return QList<int>(p.begin(), p.end());
}

inline QList<int> palabrasDeJuego(const Juego &j)
{
    return comoLista(palabrasDe(j.estado()));
}

inline Estado estadoCon(const QList<int> &p)
{
    Estado e;
    Palabras q{};
    for (int i = 0; i < numPalabras; ++i)
        q[std::size_t(i)] = qint16(p.at(i));
    ponerPalabras(e, q);
    return e;
}

inline bool escribirFichero(const QString &ruta, const QByteArray &bytes)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray leerFichero(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A game in progress, with something in every list the load empties.
inline void prepararEnCurso(Juego &j)
{
    j.iniciar();
    j.agregarObjeto(objeto::Papel);
    j.ponerEstado(estadoCon({5, 1, 1, 1, 2, 0}));
    j.pulsarVerbo(Verbo::Usar);
    j.elegirObjeto(0);  // "Usar Mechero con ", one thing still to pick
    j.responder({QStringLiteral("Esa mierda no tira.")});
}

// Everything of a game a load may change.
struct Foto {
    bool iniciado;
    QStringList objetos;
    QStringList resultado;
    QString acciones;
    QList<int> palabras;
    bool admitecon;
    qint16 faltanobjetos;
};

inline Foto foto(const Juego &j)
{
    return {j.iniciado(), j.objetos(), j.resultado(), j.acciones(), palabrasDeJuego(j),
            j.linea().admitecon, j.linea().faltanobjetos};
}

inline void mismoJuego(const Juego &j, const Foto &antes)
{
    const Foto ahora = foto(j);
    QCOMPARE(ahora.iniciado, antes.iniciado);
    QCOMPARE(ahora.objetos, antes.objetos);
    QCOMPARE(ahora.resultado, antes.resultado);
    QCOMPARE(ahora.acciones, antes.acciones);
    QCOMPARE(ahora.palabras, antes.palabras);
    QCOMPARE(ahora.admitecon, antes.admitecon);
    QCOMPARE(ahora.faltanobjetos, antes.faltanobjetos);
}

// Every file of a folder, hidden ones too: what a save leaves behind.
inline QStringList ficherosEn(const QString &carpeta)
{
    return QDir(carpeta).entryList(QDir::Files | QDir::Hidden);
}

// A file's permission bits, or -1 when it cannot be looked at.
inline int permisos(const QString &ruta)
{
    struct stat st {};
    return ::stat(QFile::encodeName(ruta).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// An empty folder of the test's own, made afresh before every test, and the
// saved game's place in it.
struct EnCarpetaNueva {
    std::unique_ptr<QTemporaryDir> carpeta;
    QString ruta;

    void carpetaNueva()
    {
        carpeta = std::make_unique<QTemporaryDir>();
        QVERIFY(carpeta->isValid());
        ruta = carpeta->filePath(QStringLiteral("partida"));
    }
};

} // namespace prueba
