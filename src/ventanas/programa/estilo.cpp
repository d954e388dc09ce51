// The colours and fonts the windows were designed with, and the game's own.
#include "estilo.h"

#include <QString>

namespace zw {

QColor color(ColorSistema c)
{
    // Each colour is fixed here, whatever the desktop's palette or theme.
    switch (c) {
    case ColorSistema::TextoMenu: return QColor(0, 0, 0);
    case ColorSistema::Resaltado: return QColor(0, 120, 215);
    case ColorSistema::TextoResaltado: return QColor(255, 255, 255);
    case ColorSistema::TextoBoton: return QColor(0, 0, 0);
    case ColorSistema::TextoTituloInactivo: return QColor(192, 192, 192);
    case ColorSistema::Relieve: return QColor(255, 255, 255);
    case ColorSistema::TextoAyuda: return QColor(0, 0, 0);
    }
    // Reached only for a value outside the enumerators, such as one cast from an int; the result
    // is an invalid QColor.
    return {};
}

QColor color(ColorPropio c)
{
    switch (c) {
    case ColorPropio::Marca: return QColor(255, 215, 0);
    case ColorPropio::BordeMarca: return QColor(0, 0, 0);
    // The fourth argument is alpha out of 255, so the scene shows faintly through this background.
    case ColorPropio::FondoRotulo: return QColor(0, 0, 0, 200);
    case ColorPropio::Tarjeta: return QColor(40, 40, 40);
    case ColorPropio::LetraTarjeta: return QColor(255, 255, 255);
    }
    return {};
}

namespace {

QFont fuente(const char *familia, int pixeles, QFont::Weight peso, bool cursiva)
{
    // The family name is read as Latin-1, so only such names can be passed.
    QFont f(QString::fromLatin1(familia));
    f.setPixelSize(pixeles);
    f.setWeight(peso);
    f.setItalic(cursiva);
    // If the family is missing, font matching falls back to a sans-serif face rather than the
    // platform's default.
    f.setStyleHint(QFont::SansSerif);
    return f;
}

} // namespace

QFont fuenteDialogo() { return fuente("Liberation Sans Narrow", 11, QFont::Normal, false); }
QFont fuenteTitulo() { return fuente("Liberation Sans", 24, QFont::Bold, false); }
QFont fuenteNombreJuego() { return fuente("Liberation Sans", 37, QFont::Black, true); }
QFont fuenteGrande() { return fuente("Liberation Sans Narrow", 14, QFont::Bold, false); }
QFont fuenteAplicacion() { return fuente("Liberation Sans", 12, QFont::Normal, false); }

} // namespace zw
