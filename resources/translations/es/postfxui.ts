<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>NiraxZipItemClass</name>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
</context>
<context>
    <name>PostArtUIClass</name>
    <message>
        <source>Decoration</source>
        <translation>Decoración</translation>
    </message>
    <message>
        <source>page_Decoration Use Decoration</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Decoración&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;La pestaña &lt;b&gt;Decoración&lt;/b&gt; le permite ajustar el lienzo, aplicar un marco y añadir un texto a la imagen.</translation>
    </message>
    <message>
        <source>Text</source>
        <comment>tab name</comment>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Canvas</source>
        <comment>tab name</comment>
        <translation>Lienzo</translation>
    </message>
    <message>
        <source>Frame</source>
        <comment>tab name</comment>
        <translation>Marco</translation>
    </message>
</context>
<context>
    <name>PostFrameUIClass</name>
    <message>
        <source>page_Frame Use Frame</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Marco&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Para activar las opciones, active la casilla &lt;b&gt;Marco&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Use Frame</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Strokes</source>
        <translation>Trazos</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Viñeta</translation>
    </message>
    <message>
        <source>Partout</source>
        <translation>Paspartú</translation>
    </message>
    <message>
        <source>classic Panel Texture Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Textura&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Haga clic para elegir una muestra de textura.</translation>
    </message>
    <message>
        <source>Frame Width</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>classic Frame Width Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Tamaño&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Este parámetro cambia la anchura del marco.</translation>
    </message>
    <message>
        <source>Texture Brightness</source>
        <translation>Brillo de la textura</translation>
    </message>
    <message>
        <source>classic Texture Brightness Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Brillo de la textura&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Para oscurecer el marco, use un valor inferior a 0; para aclararlo, un valor superior a 0.</translation>
    </message>
    <message>
        <source>Flip Texture Vertical</source>
        <translation>Voltear en vertical</translation>
    </message>
    <message>
        <source>classic Flip Texture Vertical Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Voltear en vertical&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Con la casilla activada, los bordes exterior e interior del marco se intercambian.</translation>
    </message>
    <message>
        <source>Scale Image to Frame</source>
        <translation>Ajustar la imagen al marco</translation>
    </message>
    <message>
        <source>classic Scale Image to Frame Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Ajustar la imagen al marco&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Con la casilla activada, la imagen se escala para caber en el marco. Con la casilla desactivada, el marco se aplica sobre la imagen.</translation>
    </message>
    <message>
        <source>Mirror Texture to Align</source>
        <translation>Textura en espejo</translation>
    </message>
    <message>
        <source>classic Mirror Texture to Align Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Textura en espejo&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Une los bordes de la textura mediante reflexión especular. Active la casilla para eliminar las juntas: la textura se refleja para lograr una transición suave.</translation>
    </message>
    <message>
        <source>Average Brightness</source>
        <translation>Brillo medio</translation>
    </message>
    <message>
        <source>classic Average Brightness Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Brillo medio&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Elimina las juntas igualando el brillo de las muestras de textura, para lograr una transición suave.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>page_Object Panel Texture Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Textura&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Haga clic para elegir una muestra de textura.</translation>
    </message>
    <message>
        <source>page_Object Frame Width Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Tamaño&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Este parámetro cambia la anchura del marco.</translation>
    </message>
    <message>
        <source>page_Object Texture Brightness Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Brillo de la textura&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Para oscurecer el marco, use un valor inferior a 0; para aclararlo, un valor superior a 0.</translation>
    </message>
    <message>
        <source>page_Object Flip Texture Vertical Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Voltear en vertical&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Con la casilla activada, los bordes exterior e interior del marco se intercambian.</translation>
    </message>
    <message>
        <source>Flip Texture Horizontal</source>
        <translation>Voltear en horizontal</translation>
    </message>
    <message>
        <source>page_Object Flip Texture Horizontal Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Voltear en horizontal&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Active la casilla para intercambiar las partes izquierda y derecha de la textura.</translation>
    </message>
    <message>
        <source>Tumble Texture</source>
        <translation>Girar 90°</translation>
    </message>
    <message>
        <source>page_Object Tumble TextureHint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Girar 90°&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Active la casilla para girar las muestras de textura a lo largo de los bordes de la imagen.</translation>
    </message>
    <message>
        <source>Tumble Texture in Corners</source>
        <translation>Esquinas a 45°</translation>
    </message>
    <message>
        <source>page_Object Tumble Texture in Corner Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Esquinas a 45°&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Active la casilla para girar las muestras en las esquinas.</translation>
    </message>
    <message>
        <source>Frame Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>page_Stroke Frame Color Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Haga clic en la muestra de color y elija el color de las líneas que forman el marco.</translation>
    </message>
    <message>
        <source>page_Stroke MainColor hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Haga clic en la muestra de color y elija el color de las líneas que forman el marco.</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>page_Stroke Transparent Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Transparencia&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Con la casilla activada, las líneas son transparentes.</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>page_Stroke Opacity Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Intensidad&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Puede cambiar la visibilidad de las líneas.</translation>
    </message>
    <message>
        <source>page_Stroke Frame Width Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Tamaño&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ajuste la anchura del marco.</translation>
    </message>
    <message>
        <source>Stroke Count</source>
        <translation>Número de trazos</translation>
    </message>
    <message>
        <source>page_Stroke Stroke Count Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Número de trazos&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Defina el número de trazos dibujados en cada lado del marco.</translation>
    </message>
    <message>
        <source>Stroke Width</source>
        <translation>Grosor del trazo</translation>
    </message>
    <message>
        <source>page_Stroke Stroke Width Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Grosor del trazo&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ajuste el grosor de las líneas.</translation>
    </message>
    <message>
        <source>Stroke Length</source>
        <translation>Longitud del trazo</translation>
    </message>
    <message>
        <source>page_Stroke Stroke Length Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Longitud del trazo&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Define la longitud de las líneas (en % del tamaño del marco).</translation>
    </message>
    <message>
        <source>Random Seed</source>
        <translation>Semilla aleatoria</translation>
    </message>
    <message>
        <source>page_Stroke Randon Seed Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Semilla aleatoria&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Este parámetro cambia al azar la distribución de los trazos en el marco. Cada número corresponde a una distribución concreta de los trazos.</translation>
    </message>
    <message>
        <source>Dark/Light Edges</source>
        <translation>Bordes oscuros/claros</translation>
    </message>
    <message>
        <source>HINT_effectVintageAmount</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Bordes oscuros/claros&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Este parámetro define la fuerza del oscurecimiento (con valores negativos) o del aclarado (con valores positivos) de los bordes de la imagen.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>HINT_effectVintageMidpoint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Tamaño&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Este parámetro cambia la zona del efecto.</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>HINT_effectVintageRoundness</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Forma&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Afecta al redondeo de los bordes y cambia la parte central de la imagen de un rectángulo (con valores negativos) a un círculo (con valores positivos).</translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation>Transición suave</translation>
    </message>
    <message>
        <source>HINT_effectVintageFeather</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Transición suave&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Ajuste la suavidad del límite entre la zona sombreada y la parte central. Al aumentar el valor aumenta el desvanecimiento.</translation>
    </message>
    <message>
        <source>HINT_effectVintageShift</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Posición&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Mueva el marcador blanco para desplazar la viñeta. Las coordenadas actuales del centro se ven en los campos X e Y.</translation>
    </message>
    <message>
        <source>HINT_partoutFrameWidth</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Tamaño&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Este parámetro cambia la anchura del paspartú.</translation>
    </message>
    <message>
        <source>HINT_partoutFrameColor</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Color del paspartú&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Haga clic en la muestra de color y elija un color.</translation>
    </message>
    <message>
        <source>Shear Width</source>
        <translation>Profundidad del bisel</translation>
    </message>
    <message>
        <source>HINT_partoutShearWidth</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Profundidad del bisel&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Este parámetro define el grosor de la línea de corte del borde (en % de la anchura total del paspartú).</translation>
    </message>
    <message>
        <source>HINT_partoutShearColor</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Color del bisel&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Haga clic en la muestra de color y elija un color.</translation>
    </message>
    <message>
        <source>HINT_partoutShearSlope</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Inclinación&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Elija la dirección del bisel.</translation>
    </message>
    <message>
        <source>Shear Slope</source>
        <translation>Inclinación</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Exterior</translation>
    </message>
    <message>
        <source>Inside</source>
        <translation>Interior</translation>
    </message>
    <message>
        <source>Shadow Play</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>HINT_partoutShadowPlay</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Sombra&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Este parámetro ajusta la intensidad de la sombra en el borde interior del paspartú.</translation>
    </message>
    <message>
        <source>HINT_partoutSunPoint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Fuente de luz&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Mueva el marcador sobre la esfera para situar la fuente de luz que determina el aspecto de la sombra.</translation>
    </message>
    <message>
        <source>Cutting Corners</source>
        <translation>Chaflán</translation>
    </message>
    <message>
        <source>HINT_partoutCornerSize</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Chaflán&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Este parámetro cambia el tamaño del borde inclinado de las esquinas.</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Redondeado</translation>
    </message>
    <message>
        <source>HINT_partoutCornerRounded</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Redondeado&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;La esquina interior toma una forma redondeada.</translation>
    </message>
    <message>
        <source>Fully</source>
        <translation>Escalón</translation>
    </message>
    <message>
        <source>HINT_partoutCornerFully</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Escalón&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;La esquina interior tiene forma cuadrada.</translation>
    </message>
</context>
<context>
    <name>PostSignUIClass</name>
    <message>
        <source>page_Text Use Text</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Texto&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Firma la imagen con un texto o un logotipo. Las pestañas se aplican de izquierda a derecha: arrastre esta al final para firmar encima de un marco.</translation>
    </message>
    <message>
        <source>HINT_signColorBox</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Texto&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Active la casilla &lt;b&gt;Texto&lt;/b&gt; y escriba el texto en el campo. </translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>HINT_signTextBody</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Texto&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Escriba el texto en el campo (250 caracteres como máximo).</translation>
    </message>
    <message>
        <source>HINT_signColorText</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Texto&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Para cambiar el color del texto, haga clic en la muestra y elija un nuevo color en el cuadro de diálogo.</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>HINT_signColorOutline</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Contorno&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Puede cambiar el color del resplandor exterior en el cuadro de diálogo que se abre con un clic en la muestra. &lt;br&gt;Haga clic derecho para restablecer el color y vaciar la muestra.</translation>
    </message>
    <message>
        <source>HINT_signFontBox</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Fuente&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;La lista desplegable contiene las fuentes del sistema que se pueden usar para el texto.</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>HINT_signFontName</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Fuente&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;La lista desplegable contiene las fuentes del sistema que se pueden usar para el texto.</translation>
    </message>
    <message>
        <source>Italic Style</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>HINT_signFontItalic</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Cursiva&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Aplica el estilo cursiva.</translation>
    </message>
    <message>
        <source>Bold Style</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>HINT_signFontBold</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Negrita&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Aplica el estilo negrita.</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>HINT_signFontUnderline</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Subrayado&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>Font</comment>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>HINT_signFontSize</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Tamaño&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Este parámetro define el tamaño de los caracteres.</translation>
    </message>
    <message>
        <source>Stretch, %</source>
        <translation>Expansión, %</translation>
    </message>
    <message>
        <source>HINT_signFontStretch</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Expansión&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Este parámetro permite estrechar o expandir el texto cambiando el espacio entre caracteres.</translation>
    </message>
    <message>
        <source>HINT_signImageBox</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Imagen&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Active la casilla &lt;b&gt;Imagen&lt;/b&gt;. Haga doble clic en el cuadro con una muestra y cargue su imagen.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Image Scale</source>
        <comment>Font</comment>
        <translation>Escala</translation>
    </message>
    <message>
        <source>HINT_signImgScale</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Escala&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Este parámetro permite cambiar el tamaño de la imagen insertada.</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>HINT_signImgGrayscale</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Escala de grises&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Active la casilla para pasar la imagen insertada a blanco y negro.</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>HINT_signOpacity</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Opacidad&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Este parámetro define la transparencia del texto o la imagen.</translation>
    </message>
    <message>
        <source>HINT_signLocationBox</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Ubicación&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Use las flechas para definir la posición de la inscripción. Puede mover el texto o la imagen a cualquier lado, alinearlo con las flechas diagonales o situarlo en el centro de la imagen.</translation>
    </message>
</context>
<context>
    <name>PostSurfUIClass</name>
    <message>
        <source>page_Face Use Canvas</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Lienzo&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Coloca la imagen sobre lienzo, papel o piedra. En una superficie &lt;b&gt;Personalizada...&lt;/b&gt; propia, las partes claras resaltan y las oscuras se hunden.</translation>
    </message>
    <message>
        <source>Use Canvas</source>
        <translation>Usar lienzo</translation>
    </message>
    <message>
        <source>Forming</source>
        <comment>tab name</comment>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>page_Face Scale Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Escala&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;El tamaño de la textura. Las fotografías grandes suelen necesitar una textura mayor.</translation>
    </message>
    <message>
        <source>Repetition</source>
        <translation>Repetición</translation>
    </message>
    <message>
        <source>page_Face Repetition</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Repetición&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;La textura se repite una junto a otra, como baldosas. Ideal para texturas cuyos bordes encajan, como las de la biblioteca.</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>Reflejo</translation>
    </message>
    <message>
        <source>page_Face Reflection</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Reflejo&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Una de cada dos copias de la textura se refleja, de modo que las copias vecinas siempre se unen sin costura.</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>page_Face Alignment</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Alineación&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Se compone una nueva superficie del tamaño de la imagen a partir de fragmentos de la textura que encajan. El resultado puede diferir un poco de la vista previa.</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <comment>tab name</comment>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>page_Face facePointS hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Luz&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Arrastre el punto hacia donde viene la luz. Cuanto más cerca del borde, más baja es la luz y más marcado el relieve.</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>page_Face Brightness Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Brillo&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Lo clara que es la superficie. Los valores altos aclaran la imagen y los bajos la oscurecen.</translation>
    </message>
    <message>
        <source>Embossment</source>
        <translation>Relieve</translation>
    </message>
    <message>
        <source>page_Face Embossment Hint</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Relieve&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;La fuerza de las luces y sombras que la textura proyecta sobre la imagen.</translation>
    </message>
    <message>
        <source>Distortion</source>
        <translation>Distorsión</translation>
    </message>
    <message>
        <source>pageFace Distortion HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Distorsión&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Cuánto corren los colores por las pendientes de la textura, como la pintura sobre una superficie rugosa.</translation>
    </message>
</context>
<context>
    <name>ZipLibrary</name>
    <message>
        <source>&lt;Custom&gt;...</source>
        <translation>Personalizada...</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>1-Classic</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>2-Pattern</source>
        <translation>Motivos</translation>
    </message>
    <message>
        <source>3-Surface</source>
        <translation>Superficies</translation>
    </message>
    <message>
        <source>1-Antique</source>
        <translation>Antiguo</translation>
    </message>
    <message>
        <source>1-Christmas &amp; NY</source>
        <translation>Navidad y Año Nuevo</translation>
    </message>
    <message>
        <source>2-Happy Birthday</source>
        <translation>Feliz cumpleaños</translation>
    </message>
    <message>
        <source>2-Wooden</source>
        <translation>Madera</translation>
    </message>
    <message>
        <source>3-Halloween</source>
        <translation>Noche de brujas</translation>
    </message>
    <message>
        <source>3-Plastic</source>
        <translation>Plástico</translation>
    </message>
    <message>
        <source>4-Fabric</source>
        <translation>Tejido</translation>
    </message>
    <message>
        <source>4-St.Valentine</source>
        <translation>San Valentín</translation>
    </message>
    <message>
        <source>5-Carpet</source>
        <translation>Alfombra</translation>
    </message>
    <message>
        <source>5-Nature</source>
        <translation>Naturaleza</translation>
    </message>
    <message>
        <source>6-Brick</source>
        <translation>Ladrillo</translation>
    </message>
    <message>
        <source>6-Miscellaneous</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>7-Animals</source>
        <translation>Animales</translation>
    </message>
    <message>
        <source>7-Nature</source>
        <translation>Naturaleza</translation>
    </message>
    <message>
        <source>8-Holidays</source>
        <translation>Fiestas</translation>
    </message>
    <message>
        <source>9-Post Stamps</source>
        <translation>Sellos postales</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Varios</translation>
    </message>
</context>
</TS>
