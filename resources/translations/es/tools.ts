<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BrushTool</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Post processing changes the scale, it&apos;s not support by tool</source>
        <translation>No se puede usar la herramienta después de cambiar el tamaño (opción «Ajustar la imagen al marco» de Marco). 
Desactive esa opción, use la herramienta y vuelva a activar la casilla.  </translation>
    </message>
</context>
<context>
    <name>Brushes</name>
    <message>
        <source>Brush size, px</source>
        <translation>Tamaño, px</translation>
    </message>
    <message>
        <source>BRUSH_SIZE_PARAM_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Tamaño&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;La anchura máxima de una línea dibujada con la herramienta.</translation>
    </message>
    <message>
        <source>Hardness, %</source>
        <translation>Dureza, %</translation>
    </message>
    <message>
        <source>HARDNESS_PARAM_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Dureza&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;El grado de desenfoque del borde exterior. Cuanto mayor es el valor, más duro es el borde del pincel.</translation>
    </message>
    <message>
        <source>Strength, %</source>
        <comment>Common</comment>
        <translation>Intensidad, %</translation>
    </message>
    <message>
        <source>BurnTool_HINT_Strength</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Intensidad&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;La intensidad del efecto Oscurecer.    </translation>
    </message>
    <message>
        <source>DodgeTool_HINT_Strength</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Intensidad&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;La intensidad del efecto Aclarar.    </translation>
    </message>
    <message>
        <source>Range</source>
        <comment>DodgeTool/BurnTool</comment>
        <translation>Rango</translation>
    </message>
    <message>
        <source>BurnTool_HINT_Range</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Rango&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Cómo se procesan los píxeles:&lt;br&gt;&lt;b&gt;Sombras&lt;/b&gt;. Las zonas oscuras se procesan más que las claras.&lt;br&gt;&lt;b&gt;Medios tonos&lt;/b&gt;. El pincel afecta por igual a las zonas claras y a las oscuras.&lt;br&gt;&lt;b&gt;Iluminaciones&lt;/b&gt;. Las zonas claras de la imagen se procesan más que las oscuras.</translation>
    </message>
    <message>
        <source>DodgeTool_HINT_Range</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Rango&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Cómo se procesan los píxeles:&lt;br&gt;&lt;b&gt;Sombras&lt;/b&gt;. Las zonas oscuras se procesan más que las claras.&lt;br&gt;&lt;b&gt;Medios tonos&lt;/b&gt;. El pincel afecta por igual a las zonas claras y a las oscuras.&lt;br&gt;&lt;b&gt;Iluminaciones&lt;/b&gt;. Las zonas claras de la imagen se procesan más que las oscuras.</translation>
    </message>
    <message>
        <source>Shadows</source>
        <comment>DodgeTool/BurnTool</comment>
        <translation>Sombras</translation>
    </message>
    <message>
        <source>Midtones</source>
        <comment>DodgeTool/BurnTool</comment>
        <translation>Medios tonos</translation>
    </message>
    <message>
        <source>Highlights</source>
        <comment>DodgeTool/BurnTool</comment>
        <translation>Iluminaciones</translation>
    </message>
    <message>
        <source>Hardness, %</source>
        <comment>HistoryBrush</comment>
        <translation>Dureza, %</translation>
    </message>
    <message>
        <source>All_HINT_Hardness</source>
        <comment>HistoryBrush</comment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Dureza&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;El desenfoque de los bordes de la herramienta. Cuanto mayor es el valor, más duro es el borde del pincel.  </translation>
    </message>
    <message>
        <source>HistoryBrush_HINT_Strength</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Intensidad&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;El grado de restauración del estado original. Con valores bajos se restaura menos y se mezcla más con el efecto; con el 100&#xa0;% la imagen original se restaura por completo.</translation>
    </message>
    <message>
        <source>Restore Original</source>
        <translation>Restaurar el original</translation>
    </message>
    <message>
        <source>RESTORE_PARAM_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Restaurar el original&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Si la casilla está activada, el pincel actúa sobre todos los cambios, debilitando el efecto Virn y el resultado de las demás herramientas de retoque. Si está desactivada, el pincel actúa solo sobre los cambios hechos con las herramientas, sin afectar al efecto Virn.</translation>
    </message>
    <message>
        <source>Strength, %</source>
        <comment>SmudgeTool</comment>
        <translation>Intensidad, %</translation>
    </message>
    <message>
        <source>SmudgeTool_HINT_Strength</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Intensidad&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;La intensidad con la que se arrastra la pintura en la pincelada. Cuanto mayor es el valor, más se extiende el color.  </translation>
    </message>
    <message>
        <source>Point Sample</source>
        <translation>Muestra puntual</translation>
    </message>
    <message>
        <source>3 x 3 Average</source>
        <translation>Media de 3 x 3</translation>
    </message>
    <message>
        <source>5 x 5 Average</source>
        <translation>Media de 5 x 5</translation>
    </message>
    <message>
        <source>11 x 11 Average</source>
        <translation>Media de 11 x 11</translation>
    </message>
    <message>
        <source>31 x 31 Average</source>
        <translation>Media de 31 x 31</translation>
    </message>
    <message>
        <source>51 x 51 Average</source>
        <translation>Media de 51 x 51</translation>
    </message>
    <message>
        <source>Show Sampling Ring</source>
        <translation>Mostrar anillo de color</translation>
    </message>
</context>
<context>
    <name>CropEditor</name>
    <message>
        <source>Shield Color</source>
        <translation>Color de protección</translation>
    </message>
    <message>
        <source>HINT_ComponentCurrentColor</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Color de protección&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Cubre la parte de la imagen que se recortará, con el color y la opacidad que usted elija. El resultado no cambia.</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Opacidad:</translation>
    </message>
</context>
<context>
    <name>CropToolUI</name>
    <message>
        <source>Invalid size for crop operation.</source>
        <translation>El marco es demasiado pequeño: un recorte debe tener al menos 5 píxeles de ancho y 5 píxeles de alto.</translation>
    </message>
    <message>
        <source>Crop area outside of source rectangle.</source>
        <translation>El área de recorte está fuera del rectángulo de origen.</translation>
    </message>
    <message>
        <source>The picture cannot be cropped to this frame: a picture with its kind of samples can be cut only without turning, and only if it has transparency.</source>
        <translation>No se puede recortar la imagen a este marco: una imagen con este tipo de muestras solo se puede recortar sin girarla, y solo si tiene transparencia.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Too small: the effect needs at least %1 pixels on each side, and shows no preview below that.</source>
        <translation>Demasiado pequeña: el efecto necesita al menos %1 píxeles por lado y no muestra vista previa por debajo de eso.</translation>
    </message>
</context>
<context>
    <name>CropToolUIClass</name>
    <message>
        <source>Ratio</source>
        <translation>Proporción</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>To fix the size</source>
        <translation>Fijar el tamaño</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Without restriction</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
</context>
<context>
    <name>DocumentTools</name>
    <message>
        <source>HINT_CropTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Recortar&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Arrastre el marco para moverlo, o fuera de él para girarlo. &lt;b&gt;Mayús&lt;/b&gt; mantiene su forma, &lt;b&gt;Alt&lt;/b&gt; su centro; &lt;b&gt;Ctrl&lt;/b&gt; dibuja uno nuevo.</translation>
    </message>
</context>
<context>
    <name>OptionsUIClass</name>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>Crop Tool</source>
        <translation>Herramienta Recortar</translation>
    </message>
</context>
</TS>
