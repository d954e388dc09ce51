// Timings of reading a typed line, run by scripts/medir.sh (never by ctest):
// lines of 1 MB of the worst shapes, which must each be read in well under a
// second. The game itself refuses lines that long at once; this is the parse
// behind that limit, cut into orders and understood against scene 1.
#include "frases.h"
#include "juego.h"

#include <QElapsedTimer>
#include <QTest>

using namespace zw;

class MedirTexto : public QObject
{
    Q_OBJECT

private slots:
    void lineaDeUnMega_data()
    {
        QTest::addColumn<QString>("principio");
        QTest::addColumn<QString>("tramo");
        QTest::addColumn<QString>("final");
        QTest::newRow("usa y palabras cortas") << "usa " << "ab " << "";
        QTest::newRow("dos nombres y rellenos") << "usa el mechero" << " de la" << " con ladrillo";
        QTest::newRow("da y muchas a") << "da el mechero" << " a" << " ladrillo";
        QTest::newRow("marcas combinadas") << "a" << "\u0301\u0300" << "";
        QTest::newRow("letras con acento") << "mira " << "áñ" << "";
        QTest::newRow("ordenes") << "" << "mira. y luego " << "";
    }
    void lineaDeUnMega()
    {
        QFETCH(QString, principio);
        QFETCH(QString, tramo);
        QFETCH(QString, final);
        const qsizetype megaEnUtf8 = 1 << 20;
        const QString linea = principio + tramo.repeated(megaEnUtf8 / tramo.toUtf8().size()) + final;
        Juego juego;
        juego.iniciar();
        const std::vector<texto::Cosa> vista = texto::enVista(juego);
        const auto leer = [&] {
            for (const QString &orden : texto::ordenes(linea))
                texto::entender(orden, vista);
        };
        QElapsedTimer reloj;
        reloj.start();
        leer();
        const qint64 ms = reloj.elapsed();
        QVERIFY2(ms < 1000, qPrintable(QStringLiteral("%1 ms").arg(ms)));
        QBENCHMARK
        {
            leer();
        }
    }
};

QTEST_GUILESS_MAIN(MedirTexto)
#include "medir_texto.moc"
