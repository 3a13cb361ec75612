<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Nirax::Publish</name>
    <message>
        <source>%1 Publishing</source>
        <translation>Publicación en %1</translation>
    </message>
    <message>
        <source>This product uses the service&apos;s programming interface but is not endorsed or certified by the service.</source>
        <translation>Este producto usa la interfaz de programación del servicio, pero el servicio no lo respalda ni lo certifica.</translation>
    </message>
    <message>
        <source>New Album</source>
        <translation>Nuevo álbum</translation>
    </message>
    <message>
        <source>Made with </source>
        <translation>Hecho con </translation>
    </message>
    <message>
        <source>API returned an error</source>
        <translation>El servicio ha respondido con un error</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Acceso denegado</translation>
    </message>
    <message>
        <source>Can&apos;t check permissions</source>
        <translation>No se pudieron comprobar los permisos</translation>
    </message>
    <message>
        <source>Can&apos;t check the access token</source>
        <translation>No se pudo comprobar el token de acceso</translation>
    </message>
    <message>
        <source>Can&apos;t create an album</source>
        <translation>No se pudo crear el álbum</translation>
    </message>
    <message>
        <source>Can&apos;t create custom album</source>
        <translation>No se pudo crear el álbum nuevo</translation>
    </message>
    <message>
        <source>Can&apos;t create default album</source>
        <translation>No se pudo crear el álbum predeterminado</translation>
    </message>
    <message>
        <source>Can&apos;t create folder</source>
        <translation>No se pudo crear la carpeta</translation>
    </message>
    <message>
        <source>Can&apos;t exchange code</source>
        <translation>No se pudo completar el inicio de sesión</translation>
    </message>
    <message>
        <source>Can&apos;t get access token</source>
        <translation>No se pudo obtener el token de acceso</translation>
    </message>
    <message>
        <source>Can&apos;t get account info</source>
        <translation>No se pudo obtener la información de la cuenta</translation>
    </message>
    <message>
        <source>Can&apos;t get albums</source>
        <translation>No se pudieron obtener los álbumes</translation>
    </message>
    <message>
        <source>Can&apos;t get auth token</source>
        <translation>No se pudo obtener el token de inicio de sesión</translation>
    </message>
    <message>
        <source>Can&apos;t get frob</source>
        <translation>No se pudo iniciar el inicio de sesión</translation>
    </message>
    <message>
        <source>Can&apos;t get page albums</source>
        <translation>No se pudieron obtener los álbumes de la página</translation>
    </message>
    <message>
        <source>Can&apos;t get pages</source>
        <translation>No se pudieron obtener las páginas</translation>
    </message>
    <message>
        <source>Can&apos;t get token</source>
        <translation>No se pudo obtener el token</translation>
    </message>
    <message>
        <source>Can&apos;t get user info</source>
        <translation>No se pudo obtener la información del usuario</translation>
    </message>
    <message>
        <source>Can&apos;t upload image</source>
        <translation>No se pudo subir la imagen</translation>
    </message>
    <message>
        <source>CreatingFolder Error: %1</source>
        <translation>No se pudo crear la carpeta: %1</translation>
    </message>
    <message>
        <source>Error during folder tree construction</source>
        <translation>No se pudieron leer las carpetas</translation>
    </message>
    <message>
        <source>Error in json structure</source>
        <translation>No se pudo leer la respuesta del servicio</translation>
    </message>
    <message>
        <source>GettingFolderTree Error: %1</source>
        <translation>No se pudieron leer las carpetas: %1</translation>
    </message>
    <message>
        <source>Invalid state</source>
        <translation>La respuesta no corresponde a este inicio de sesión</translation>
    </message>
    <message>
        <source>Invalid token</source>
        <translation>La respuesta no corresponde a este inicio de sesión</translation>
    </message>
    <message>
        <source>No album chosen</source>
        <translation>No se ha elegido ningún álbum</translation>
    </message>
    <message>
        <source>No blogs available for posting</source>
        <translation>No hay ningún blog en el que publicar</translation>
    </message>
    <message>
        <source>No blogs aviable</source>
        <translation>No hay blogs disponibles</translation>
    </message>
    <message>
        <source>No blogs avilable</source>
        <translation>No hay blogs disponibles</translation>
    </message>
    <message>
        <source>No reply from the service</source>
        <translation>Sin respuesta del servicio</translation>
    </message>
    <message>
        <source>The service refused the connection.</source>
        <translation>El servicio rechazó la conexión.</translation>
    </message>
    <message>
        <source>The service&apos;s host was not found.</source>
        <translation>No se encontró el servidor del servicio.</translation>
    </message>
    <message>
        <source>The service did not answer in time.</source>
        <translation>El servicio no respondió a tiempo.</translation>
    </message>
    <message>
        <source>No secure connection to the service could be made.</source>
        <translation>No se pudo establecer una conexión segura con el servicio.</translation>
    </message>
    <message>
        <source>The network is not available.</source>
        <translation>La red no está disponible.</translation>
    </message>
    <message>
        <source>The service cannot be reached.</source>
        <translation>No se puede acceder al servicio.</translation>
    </message>
    <message>
        <source>The picture cannot be saved as %1.</source>
        <translation>La imagen no se puede guardar como %1.</translation>
    </message>
    <message>
        <source>The picture could not be encoded.</source>
        <translation>No se pudo codificar la imagen.</translation>
    </message>
    <message>
        <source>The picture could not be made smaller for the upload.</source>
        <translation>No se pudo reducir la imagen para subirla.</translation>
    </message>
    <message>
        <source>There is no picture to publish.</source>
        <translation>No hay ninguna imagen que publicar.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Uploading Error: %1</source>
        <translation>La subida ha fallado: %1</translation>
    </message>
    <message>
        <source>XML Syntax error line %1, column %2:
%3</source>
        <translation>No se pudo leer la respuesta del servicio (línea %1, columna %2):
%3</translation>
    </message>
    <message>
        <source>authCode is empty</source>
        <translation>El servicio no envió ningún código de inicio de sesión</translation>
    </message>
    <message>
        <source>authFrob is empty</source>
        <translation>El servicio no envió ningún código de inicio de sesión</translation>
    </message>
    <message>
        <source>url-encoded image data is too big</source>
        <translation>La imagen es demasiado grande para el servicio</translation>
    </message>
    <message>
        <source>This plain page stands in for it: it shows the service&apos;s pages as text only.</source>
        <translation>Esta página sencilla la sustituye: muestra las páginas del servicio solo como texto.</translation>
    </message>
    <message>
        <source>Press &apos;Login&apos; to log in %1</source>
        <translation>Pulse «Iniciar sesión» para conectarse a %1</translation>
    </message>
    <message>
        <source>The full sign-in page does not start for the root user: its web engine runs there only without its sandbox, which keeps the pages it shows away from the system. Start the program as a normal user to sign in with it, or set QTWEBENGINE_DISABLE_SANDBOX=1 before starting it to run the page without the sandbox.</source>
        <translation>La página de inicio de sesión completa no se inicia para el usuario root: su motor web solo funciona allí sin su entorno aislado (sandbox), que mantiene las páginas mostradas lejos del sistema. Inicie el programa como usuario normal para iniciar sesión con ella, o defina QTWEBENGINE_DISABLE_SANDBOX=1 antes de iniciarlo para ejecutar la página sin el entorno aislado.</translation>
    </message>
    <message>
        <source>The full sign-in page cannot start: its web engine&apos;s program %1 is missing. Installing the program again brings it back.</source>
        <translation>La página de inicio de sesión completa no puede iniciarse: falta el programa %1 de su motor web. Reinstalar el programa lo restablece.</translation>
    </message>
    <message>
        <source>The full sign-in page cannot start: its web engine&apos;s resources are missing from %1. Installing the program again brings them back.</source>
        <translation>La página de inicio de sesión completa no puede iniciarse: faltan los recursos de su motor web en %1. Reinstalar el programa los restablece.</translation>
    </message>
    <message>
        <source>The full sign-in page cannot start: its web engine needs OpenGL, which the display does not offer. Start the program on a display with OpenGL.</source>
        <translation>La página de inicio de sesión completa no puede iniciarse: su motor web necesita OpenGL, que la pantalla no ofrece. Inicie el programa en una pantalla con OpenGL.</translation>
    </message>
    <message>
        <source>The sign-in page has stopped: its web engine&apos;s process ended. Press Back to load it again, or Cancel and publish again.</source>
        <translation>La página de inicio de sesión se ha detenido: el proceso de su motor web terminó. Pulse «Atrás» para cargarla de nuevo, o «Cancelar» y vuelva a publicar.</translation>
    </message>
    <message>
        <source>Publishing to %1 is not configured. Add these lines to the settings file named below, each value after its &quot;=&quot;:</source>
        <translation>La publicación en %1 no está configurada. Añada estas líneas al archivo de ajustes indicado abajo, cada valor tras su «=»:</translation>
    </message>
    <message>
        <source>The page could not be loaded: the service did not answer as it should.</source>
        <translation>No se pudo cargar la página: el servicio no respondió como debía.</translation>
    </message>
    <message>
        <source>The service&apos;s reply was too large.</source>
        <translation>La respuesta del servicio era demasiado grande.</translation>
    </message>
    <message>
        <source>The credentials file is a link or not a regular file: %1</source>
        <translation>El archivo de credenciales es un enlace o no es un archivo normal: %1</translation>
    </message>
    <message>
        <source>The service answered too slowly, or stopped answering.</source>
        <translation>El servicio respondió demasiado despacio o dejó de responder.</translation>
    </message>
    <message>
        <source>No web browser could open this page:
%1</source>
        <translation>Ningún navegador web ha podido abrir esta página:
%1</translation>
    </message>
</context>
<context>
    <name>publishui</name>
    <message>
        <source>Publishing</source>
        <translation>Publicación</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>New Album</source>
        <translation>Nuevo álbum</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
