<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Nirax::Publish</name>
    <message>
        <source>Preparing image...</source>
        <translation>Preparando la imagen...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Subiendo...</translation>
    </message>
    <message>
        <source>Upload Directory</source>
        <translation>Carpeta de subida</translation>
    </message>
    <message>
        <source>Image published. Press &apos;Show&apos; to check it out</source>
        <translation>Imagen publicada. Pulse «Mostrar» para verla</translation>
    </message>
    <message>
        <source>Write something:</source>
        <translation>Escriba algo:</translation>
    </message>
    <message>
        <source>The Program requires access to your photo albums and publish permission to upload photos on your behalf</source>
        <translation>El programa necesita acceso a sus álbumes de fotos y permiso de publicación para subir fotos en su nombre</translation>
    </message>
    <message>
        <source>Publish on behalf of </source>
        <translation>Publicar en nombre de </translation>
    </message>
    <message>
        <source>Select album:</source>
        <translation>Seleccione el álbum:</translation>
    </message>
    <message>
        <source>Creating new album...</source>
        <translation>Creando un álbum nuevo...</translation>
    </message>
    <message>
        <source>Press &apos;Login&apos; to log in %1</source>
        <translation>Pulse «Iniciar sesión» para conectarse a %1</translation>
    </message>
    <message>
        <source>An error occurred!</source>
        <translation>¡Se ha producido un error!</translation>
    </message>
    <message>
        <source>Publishing to %1 is not configured: set %2 in the settings.</source>
        <translation>La publicación en %1 no está configurada: defina %2 en la configuración.</translation>
    </message>
    <message>
        <source>Select Blog:</source>
        <translation>Seleccione el blog:</translation>
    </message>
    <message>
        <source>You&apos;ve signed in as </source>
        <translation>Ha iniciado sesión como </translation>
    </message>
    <message>
        <source>New Album</source>
        <translation>Nuevo álbum</translation>
    </message>
</context>
</TS>
