<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Adjustments</name>
    <message>
        <source>Levels</source>
        <translation>Niveles</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Curvas</translation>
    </message>
    <message>
        <source>Hue/Saturation</source>
        <translation>Tono/Saturación</translation>
    </message>
    <message>
        <source>Color Balance</source>
        <translation>Equilibrio de color</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>Posterize</source>
        <translation>Posterizar</translation>
    </message>
    <message>
        <source>HueSaturation</source>
        <translation>Tono/Saturación</translation>
    </message>
    <message>
        <source>BrightnessContrast</source>
        <translation>Brillo/Contraste</translation>
    </message>
    <message>
        <source>Brigtness/Contrast</source>
        <translation>Brillo/Contraste</translation>
    </message>
</context>
<context>
    <name>Combiners</name>
    <message>
        <source>Pass Through</source>
        <translation>Pasar</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translation>Disolver</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>Oscurecer</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Color Burn</source>
        <translation>Subexponer color</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>Aclarar</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Trama</translation>
    </message>
    <message>
        <source>Color Dodge</source>
        <translation>Sobreexponer color</translation>
    </message>
    <message>
        <source>Linear Dodge</source>
        <translation>Sobreexponer lineal</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Superponer</translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translation>Luz suave</translation>
    </message>
    <message>
        <source>Hard Light</source>
        <translation>Luz fuerte</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>Exclusion</source>
        <translation>Exclusión</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Restar</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividir</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>copy</source>
        <translation>copia</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Capa %1</translation>
    </message>
    <message>
        <source> Delete the group &apos;%1&apos; and its contents or delete only the group ?</source>
        <translation> ¿Eliminar el grupo «%1» y su contenido, o solo el grupo?</translation>
    </message>
    <message>
        <source>Checkpoint %1</source>
        <translation>Punto de control %1</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Grupo %1</translation>
    </message>
    <message>
        <source>Selection %1</source>
        <translation>Selección %1</translation>
    </message>
</context>
<context>
    <name>DocumentFilters</name>
    <message>
        <source>Work Space not defined</source>
        <translation>Espacio de trabajo no definido</translation>
    </message>
    <message>
        <source>Work Space in transaction</source>
        <translation>Espacio de trabajo en transacción</translation>
    </message>
</context>
<context>
    <name>LayerEffects</name>
    <message>
        <source>Emboss</source>
        <translation>Relieve</translation>
    </message>
    <message>
        <source>Color Overlay</source>
        <translation>Superposición de colores</translation>
    </message>
    <message>
        <source>Drop Shadow</source>
        <translation>Sombra paralela</translation>
    </message>
    <message>
        <source>Inner Shadow</source>
        <translation>Sombra interior</translation>
    </message>
    <message>
        <source>Satin</source>
        <translation>Satinado</translation>
    </message>
    <message>
        <source>Outer Glow</source>
        <translation>Resplandor exterior</translation>
    </message>
    <message>
        <source>Inner Glow</source>
        <translation>Resplandor interior</translation>
    </message>
    <message>
        <source>Color Stroke</source>
        <translation>Trazo de color</translation>
    </message>
    <message>
        <source>Bevel</source>
        <translation>Bisel</translation>
    </message>
    <message>
        <source>Scarf</source>
        <translation>Relieve acolchado</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Auto Save</source>
        <translation>Guardado automático</translation>
    </message>
    <message>
        <source>Position State</source>
        <translation>Estado de posición</translation>
    </message>
    <message>
        <source>Delete States</source>
        <translation>Eliminar estados</translation>
    </message>
    <message>
        <source>End Group</source>
        <translation>Fin de grupo</translation>
    </message>
    <message>
        <source>Flip State</source>
        <translation>Invertir estado</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer %1</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation>Nueva capa</translation>
    </message>
    <message>
        <source>New Artistic</source>
        <translation>Nueva capa artística</translation>
    </message>
    <message>
        <source>Group Layers</source>
        <translation>Agrupar capas</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nuevo grupo</translation>
    </message>
    <message>
        <source>New Layer Mask</source>
        <translation>Nueva máscara de capa</translation>
    </message>
    <message>
        <source>Apply Layer Mask</source>
        <translation>Aplicar máscara de capa</translation>
    </message>
    <message>
        <source>Remove Layers</source>
        <translation>Eliminar capas</translation>
    </message>
    <message>
        <source>Remove Layer Mask</source>
        <translation>Eliminar máscara de capa</translation>
    </message>
    <message>
        <source>Remove Layer Effect</source>
        <translation>Eliminar efecto de capa</translation>
    </message>
    <message>
        <source>Remove Layer Effects</source>
        <translation>Eliminar efectos de capa</translation>
    </message>
    <message>
        <source>Ungroup Layers</source>
        <translation>Desagrupar capas</translation>
    </message>
    <message>
        <source>Remove Layer</source>
        <translation>Eliminar capa</translation>
    </message>
    <message>
        <source>Duplicate Layer Effect</source>
        <translation>Duplicar efecto de capa</translation>
    </message>
    <message>
        <source>Duplicate Layer Effects</source>
        <translation>Duplicar efectos de capa</translation>
    </message>
    <message>
        <source>Copy Layer Effect</source>
        <translation>Copiar efecto de capa</translation>
    </message>
    <message>
        <source>Copy Layer Effects</source>
        <translation>Copiar efectos de capa</translation>
    </message>
    <message>
        <source>Copy Layer Mask</source>
        <translation>Copiar máscara de capa</translation>
    </message>
    <message>
        <source>Duplicate Layer</source>
        <translation>Duplicar capa</translation>
    </message>
    <message>
        <source>Duplicate Layers</source>
        <translation>Duplicar capas</translation>
    </message>
    <message>
        <source>Copy Layer</source>
        <translation>Copiar capa</translation>
    </message>
    <message>
        <source>Copy Layers</source>
        <translation>Copiar capas</translation>
    </message>
    <message>
        <source>Bring To Front</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Traer adelante</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Enviar atrás</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>Show Layers</source>
        <translation>Mostrar capas</translation>
    </message>
    <message>
        <source>Hide Layers</source>
        <translation>Ocultar capas</translation>
    </message>
    <message>
        <source>Show Layer</source>
        <translation>Mostrar capa</translation>
    </message>
    <message>
        <source>Hide Layer</source>
        <translation>Ocultar capa</translation>
    </message>
    <message>
        <source>Disable All Effects</source>
        <translation>Desactivar todos los efectos</translation>
    </message>
    <message>
        <source>Enable All Effects</source>
        <translation>Activar todos los efectos</translation>
    </message>
    <message>
        <source>Disable Effect</source>
        <translation>Desactivar efecto</translation>
    </message>
    <message>
        <source>Enable Effect</source>
        <translation>Activar efecto</translation>
    </message>
    <message>
        <source>Layer Link Mask</source>
        <translation>Vincular máscara a la capa</translation>
    </message>
    <message>
        <source>Layer Unlink Mask</source>
        <translation>Desvincular máscara de la capa</translation>
    </message>
    <message>
        <source>Disable Layer Mask</source>
        <translation>Desactivar máscara de capa</translation>
    </message>
    <message>
        <source>Enable Layer Mask</source>
        <translation>Activar máscara de capa</translation>
    </message>
    <message>
        <source>Lock State Changed</source>
        <translation>Cambio de bloqueo</translation>
    </message>
    <message>
        <source>Lock Selection</source>
        <translation>Bloquear selección</translation>
    </message>
    <message>
        <source>Unlock Selection</source>
        <translation>Desbloquear selección</translation>
    </message>
    <message>
        <source>Include Alpha to Selection</source>
        <translation>Añadir transparencia a la selección</translation>
    </message>
    <message>
        <source>Exclude Alpha from Selection</source>
        <translation>Restar transparencia de la selección</translation>
    </message>
    <message>
        <source>Intersect Alpha with Selection</source>
        <translation>Intersecar transparencia con la selección</translation>
    </message>
    <message>
        <source>Include Mask to Selection</source>
        <translation>Añadir máscara a la selección</translation>
    </message>
    <message>
        <source>Exclude Mask from Selection</source>
        <translation>Restar máscara de la selección</translation>
    </message>
    <message>
        <source>Intersect Mask with Selection</source>
        <translation>Intersecar máscara con la selección</translation>
    </message>
    <message>
        <source>Rasterize Layer</source>
        <translation>Rasterizar capa</translation>
    </message>
    <message>
        <source>Merge All</source>
        <translation>Combinar todo</translation>
    </message>
    <message>
        <source>Merge Visible</source>
        <translation>Combinar visibles</translation>
    </message>
    <message>
        <source>Merge Group</source>
        <translation>Combinar grupo</translation>
    </message>
    <message>
        <source>Merge Layers</source>
        <translation>Combinar capas</translation>
    </message>
    <message>
        <source>Copy Selection</source>
        <translation>Copiar selección</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Deseleccionar</translation>
    </message>
    <message>
        <source>Reselect</source>
        <translation>Volver a seleccionar</translation>
    </message>
    <message>
        <source>Inverse select</source>
        <translation>Invertir selección</translation>
    </message>
    <message>
        <source>Delete Selection</source>
        <translation>Eliminar selección</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear Channels</source>
        <translation>Borrar canales</translation>
    </message>
    <message>
        <source>New Layer By Cut</source>
        <translation>Capa vía cortar</translation>
    </message>
    <message>
        <source>New Layer By Copy</source>
        <translation>Capa vía copiar</translation>
    </message>
    <message>
        <source>Clear Guidelines</source>
        <translation>Borrar guías</translation>
    </message>
</context>
</TS>
