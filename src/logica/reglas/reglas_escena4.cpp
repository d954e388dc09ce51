// The rules of scene 4, tried after the ones valid in every scene.
#include "reglas.h"

namespace zw::reglas {

// Scene 4's table: CALLE leads back to 1, and using the door only replies. Winning happens here.
// HABLAR CON VIGILANTE triggers abreFinal only when dinero is exactly 3; any other value, lower or
// higher, gets the guard's refusal. dinero is raised by suma in scene 5's and scene 6's payments.
const Tabla &escena4()
{
    // clang-format off
    static const Tabla tabla = {
        siempre({"USAR CALLE"},                                     {vaA(1)}),
        siempre({"USAR PUERTA A LA TIERRA"},                        {responde({"¡El puto vigilante este no me deja!"})}),
        siempre({"MIRAR PUERTA A LA TIERRA"},                       {responde({"¡¡COÑO!!, es lo que estoy buscando, ¡la puerta de salida de este puto mundo!"})}),
        segun  ({"HABLAR CON VIGILANTE"},     {Palabra::dinero, 3}, {abreFinal()},
                                                                    {responde({"- Lo siento, no me permiten hablar con Humanos.",
                                                                               "Y mucho menos dejarles pasar ... Je, je, je ..."})}),
        siempre({"MIRAR VIGILANTE"},                                {responde({"Desde luego, que los bichos estos son realmente feos, los cabrones ..."})}),
        siempre({"MENTIR A VIGILANTE"},                             {responde({"- ¡Mira, una Zarrapia en pelotas con el choch ... !. Coño, me está dando asco incluso a mí ...",
                                                                               "- Sigue, sigue ... me estoy poniendo cachondo",
                                                                               "- ¡Joder!, ¡¡que guarro de mierda!!"})}),
    };
    // clang-format on
    return tabla;
}

} // namespace zw::reglas
