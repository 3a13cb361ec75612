<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Nirax::BatchThread</name>
    <message>
        <source>The folder cannot be read.</source>
        <translation>No se puede leer la carpeta.</translation>
    </message>
    <message>
        <source>The folder cannot be created.</source>
        <translation>No se puede crear la carpeta.</translation>
    </message>
    <message>
        <source>The folder is write-protected.</source>
        <translation>La carpeta está protegida contra escritura.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists already.</source>
        <translation>«%1» ya existe.</translation>
    </message>
    <message>
        <source>The chosen format cannot hold this picture.</source>
        <translation>El formato elegido no admite esta imagen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved: %2</source>
        <translation>No se puede guardar «%1»: %2</translation>
    </message>
</context>
<context>
    <name>Nirax::VirnBatchThread</name>
    <message>
        <source>Its colors cannot be converted to RGB.</source>
        <translation>Sus colores no se pueden convertir a RGB.</translation>
    </message>
    <message>
        <source>The effect needs at least %1 × %1 pixels.</source>
        <translation>El efecto necesita al menos %1 × %1 píxeles.</translation>
    </message>
    <message>
        <source>The decoration cannot be applied. Its texture may be missing.</source>
        <translation>No se puede aplicar la decoración. Puede que falte su textura.</translation>
    </message>
    <message>
        <source>It cannot be brought back to its size.</source>
        <translation>No se puede devolver a su tamaño.</translation>
    </message>
</context>
<context>
    <name>Nirax::Worker</name>
    <message>
        <source>There is not enough memory.</source>
        <translation>No hay memoria suficiente.</translation>
    </message>
</context>
</TS>
