<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Redraws a photograph in glowing lines.</source>
        <translation>Redibuja una fotografía con líneas luminosas.</translation>
    </message>
</context>
<context>
    <name>BatchDialogClass</name>
    <message>
        <source>Batch Processing</source>
        <translation>Procesamiento por lotes</translation>
    </message>
    <message>
        <source>Source &amp;folders</source>
        <translation>&amp;Carpetas de origen</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Añadir...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Target folder</source>
        <translation>Carpeta de &amp;destino</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message>
        <source>Your originals are never overwritten.</source>
        <translation>Sus originales nunca se sobrescriben.</translation>
    </message>
    <message>
        <source>&amp;Preset</source>
        <translation>&amp;Preajuste</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>&amp;Formato</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>Guardadas</translation>
    </message>
    <message>
        <source>Read only in part</source>
        <translation>Leída solo en parte</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Omitidas</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>&amp;New Batch</source>
        <translation>&amp;Nuevo lote</translation>
    </message>
    <message>
        <source>&amp;Open Target Folder</source>
        <translation>Abri&amp;r carpeta de destino</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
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
    <name>MacMenu</name>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nuevo...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Guardar...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Ejecutar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>NIRAX web-site</source>
        <translation>Sitio web de NIRAX</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferencias...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>Borrar recientes</translation>
    </message>
    <message>
        <source>%1 home page...</source>
        <translation>Página de inicio de %1...</translation>
    </message>
    <message>
        <source>Batch processing...</source>
        <translation>Procesamiento por lotes...</translation>
    </message>
    <message>
        <source>%1 &amp;help...</source>
        <translation>A&amp;yuda de %1...</translation>
    </message>
    <message>
        <source>About %1...</source>
        <translation>Acerca de %1...</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Salir de %1</translation>
    </message>
</context>
<context>
    <name>MacMenuBar</name>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>Load preset...</source>
        <translation>Cargar preajuste...</translation>
    </message>
    <message>
        <source>Save preset...</source>
        <translation>Guardar preajuste...</translation>
    </message>
</context>
<context>
    <name>Nirax::AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Built with Qt %1</source>
        <translation>Compilado con Qt %1</translation>
    </message>
</context>
<context>
    <name>Nirax::BatchDialog</name>
    <message>
        <source>The batch has been stopped</source>
        <translation>El lote se ha detenido</translation>
    </message>
    <message>
        <source>The batch has been canceled</source>
        <translation>El lote se ha cancelado</translation>
    </message>
    <message>
        <source>The batch is finished</source>
        <translation>El lote ha terminado</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n picture(s) saved in &quot;%2&quot;.</source>
        <translation>
            <numerusform>%1 de %n imagen guardada en «%2».</numerusform>
            <numerusform>%1 de %n imágenes guardadas en «%2».</numerusform>
        </translation>
    </message>
    <message>
        <source>Time taken: %1</source>
        <translation>Tiempo empleado: %1</translation>
    </message>
    <message>
        <source>Current settings</source>
        <translation>Ajustes actuales</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Add a Source Folder</source>
        <translation>Añadir una carpeta de origen</translation>
    </message>
    <message>
        <source>Choose the Target Folder</source>
        <translation>Elegir la carpeta de destino</translation>
    </message>
    <message>
        <source>There are no pictures in the source folders.</source>
        <translation>No hay imágenes en las carpetas de origen.</translation>
    </message>
    <message>
        <source>The target folder cannot be made, as &quot;%1&quot; is not a folder.</source>
        <translation>No se puede crear la carpeta de destino, porque «%1» no es una carpeta.</translation>
    </message>
    <message>
        <source>The target folder &quot;%1&quot; is write-protected.</source>
        <translation>La carpeta de destino «%1» está protegida contra escritura.</translation>
    </message>
    <message>
        <source>The target folder cannot be made in &quot;%1&quot;, which is write-protected.</source>
        <translation>No se puede crear la carpeta de destino en «%1», que está protegida contra escritura.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) in the target folder would be replaced.</source>
        <translation>
            <numerusform>Se reemplazaría %n archivo de la carpeta de destino.</numerusform>
            <numerusform>Se reemplazarían %n archivos de la carpeta de destino.</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Picture %1 of %2</source>
        <translation>Imagen %1 de %2</translation>
    </message>
</context>
<context>
    <name>Nirax::Decorator</name>
    <message>
        <source>Error opening texture library</source>
        <translation>Error al abrir la biblioteca de texturas</translation>
    </message>
    <message>
        <source>Processing Error</source>
        <translation>Error de procesamiento</translation>
    </message>
    <message>
        <source>The decoration cannot be applied. Choose another texture or picture for it, or switch it off.</source>
        <translation>No se puede aplicar la decoración. Elija otra textura o imagen para ella, o desactívela.</translation>
    </message>
</context>
<context>
    <name>Nirax::FileCommands</name>
    <message>
        <source>Load Warning</source>
        <translation>Aviso de carga</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was opened.</source>
        <translation>Se ha abierto «%1».</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>The result for &quot;%1&quot; has not been saved. Save it now?</source>
        <translation>El resultado de «%1» no se ha guardado. ¿Desea guardarlo ahora?</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>Interrupt image processing?</source>
        <translation>¿Interrumpir el procesamiento de la imagen?</translation>
    </message>
</context>
<context>
    <name>Nirax::PresetFile</name>
    <message>
        <source>A value has no valid key.</source>
        <translation>Un valor no tiene una clave válida.</translation>
    </message>
    <message>
        <source>This is not a preset file.</source>
        <translation>Este no es un archivo de preajustes.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>The file holds no presets.</source>
        <translation>El archivo no contiene preajustes.</translation>
    </message>
    <message>
        <source>The file holds more than %1 presets.</source>
        <translation>El archivo contiene más de %1 preajustes.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>No se ha podido escribir el archivo.</translation>
    </message>
    <message>
        <source>A text in a preset holds a broken character.</source>
        <translation>Un texto de un preajuste contiene un carácter dañado.</translation>
    </message>
    <message>
        <source>A preset needs a name.</source>
        <translation>Un preajuste necesita un nombre.</translation>
    </message>
    <message>
        <source>The name of a preset cannot contain &quot;{;}&quot; or &quot;{=}&quot;.</source>
        <translation>El nombre de un preajuste no puede contener «{;}» ni «{=}».</translation>
    </message>
    <message>
        <source>A text in a preset cannot contain &quot;{;}&quot; or &quot;{=}&quot;.</source>
        <translation>Un texto de un preajuste no puede contener «{;}» ni «{=}».</translation>
    </message>
</context>
<context>
    <name>Nirax::PresetPanel</name>
    <message>
        <source>Presets</source>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>Presets (*.%1)</source>
        <translation>Preajustes (*.%1)</translation>
    </message>
    <message>
        <source>%1 (edited)</source>
        <translation>%1 (modificado)</translation>
    </message>
    <message>
        <source>My Preset</source>
        <translation>Mi preajuste</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Guardar preajuste</translation>
    </message>
    <message>
        <source>Save the current settings as:</source>
        <translation>Guardar los ajustes actuales como:</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; exists already. Replace it?</source>
        <translation>El preajuste «%1» ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Delete the preset &quot;%1&quot;?</source>
        <translation>¿Eliminar el preajuste «%1»?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete all your own presets, and keep only the built-in ones?</source>
        <translation>¿Eliminar todos sus preajustes y conservar solo los integrados?</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todos</translation>
    </message>
    <message>
        <source>Import Presets</source>
        <translation>Importar preajustes</translation>
    </message>
    <message>
        <source>Export Presets</source>
        <translation>Exportar preajustes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported.
%2</source>
        <translation>No se puede importar «%1».
%2</translation>
    </message>
    <message>
        <source>You have all the presets of &quot;%1&quot; already.</source>
        <translation>Ya tiene todos los preajustes de «%1».</translation>
    </message>
    <message>
        <source>The presets cannot be exported to &quot;%1&quot;.
%2</source>
        <translation>No se pueden exportar los preajustes a «%1».
%2</translation>
    </message>
</context>
<context>
    <name>Nirax::PresetStore</name>
    <message>
        <source>&quot;%1&quot; is a built-in preset. Please choose another name.</source>
        <translation>«%1» es un preajuste integrado. Elija otro nombre.</translation>
    </message>
</context>
<context>
    <name>Nirax::Retoucher</name>
    <message>
        <source>Change the result by brushes will be lost, continue?</source>
        <translation>Se perderán los cambios hechos con los pinceles. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Yes runs the effect again with the new settings. Save as Shown saves the picture on screen, with its brush work and the settings of its last run, without the newer changes.</source>
        <translation>Sí ejecuta de nuevo el efecto con los nuevos ajustes. Guardar como se ve guarda la imagen de la pantalla, con su trabajo de pincel y los ajustes de su última ejecución, sin los cambios más recientes.</translation>
    </message>
    <message>
        <source>Save as Shown</source>
        <translation>Guardar como se ve</translation>
    </message>
</context>
<context>
    <name>Nirax::Workbench</name>
    <message>
        <source>&quot;%1&quot; cannot be opened.</source>
        <translation>No se puede abrir «%1».</translation>
    </message>
    <message>
        <source>Load Error</source>
        <translation>Error de carga</translation>
    </message>
    <message>
        <source>The picture is too small. The effect needs at least %1 pixels on each side.</source>
        <translation>La imagen es demasiado pequeña. El efecto necesita al menos %1 píxeles por lado.</translation>
    </message>
    <message>
        <source>Processing Error</source>
        <translation>Error de procesamiento</translation>
    </message>
    <message>
        <source>There is not enough memory to process the picture. A lower processing size limit in the options may help.</source>
        <translation>No hay memoria suficiente para procesar la imagen. Un límite de tamaño de procesamiento más bajo en las opciones puede ayudar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved.</source>
        <translation>No se puede guardar «%1».</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation>Error al guardar</translation>
    </message>
</context>
<context>
    <name>OptionsUI</name>
</context>
<context>
    <name>OptionsUIClass</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Interface Scale</source>
        <translation>Escala de la interfaz</translation>
    </message>
    <message>
        <source>Interface Theme</source>
        <translation>Tema de la interfaz</translation>
    </message>
    <message>
        <source>Preview window size (pixels)</source>
        <translation>Tamaño de la ventana de vista previa (píxeles)</translation>
    </message>
    <message>
        <source>Processing size limit (megapixels)</source>
        <translation>Límite de tamaño de procesamiento (megapíxeles)</translation>
    </message>
    <message>
        <source>Initial Scale</source>
        <translation>Escala inicial</translation>
    </message>
    <message>
        <source>Fit to view</source>
        <translation>Ajustar a la vista</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100&#xa0;%</translation>
    </message>
    <message>
        <source>Hints Panel</source>
        <translation>Panel de sugerencias</translation>
    </message>
    <message>
        <source>Under Settings Panel</source>
        <translation>Bajo el panel de ajustes</translation>
    </message>
    <message>
        <source>Under Image Window</source>
        <translation>Bajo la ventana de imagen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Archivos recientes</translation>
    </message>
    <message>
        <source>Use OS File Dialog</source>
        <translation>Usar el selector de archivos del sistema</translation>
    </message>
    <message>
        <source>Lock the Control Panel</source>
        <translation>Bloquear el panel de control</translation>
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
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
</context>
<context>
    <name>PluginUI</name>
    <message>
        <source>%1 pixels</source>
        <translation>%1 píxeles</translation>
    </message>
    <message>
        <source>%1 pixels, processed at %2</source>
        <translation>%1 píxeles, procesada a %2</translation>
    </message>
    <message>
        <source>Saved as shown, with the settings of its last run: %1</source>
        <translation>Guardada como se ve, con los ajustes de su última ejecución: %1</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Guardada: %1</translation>
    </message>
    <message>
        <source>PDF saved: %1</source>
        <translation>PDF guardado: %1</translation>
    </message>
    <message>
        <source>HINT_Empty</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Bienvenido&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Abra una imagen para empezar. Señale cualquier control para ver aquí lo que hace.</translation>
    </message>
    <message>
        <source>HINT_Compare</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;En paralelo&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Antes a la izquierda, Después a la derecha, sincronizados. Arrastre o amplíe cualquiera de las dos mitades para verla de cerca, y pulse &lt;b&gt;Guardar&lt;/b&gt; para conservar el resultado.</translation>
    </message>
    <message>
        <source>HINT_Result</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Resultado&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Compárelo con &lt;b&gt;Antes&lt;/b&gt; y pulse &lt;b&gt;Guardar&lt;/b&gt; para conservarlo. Al cambiar un ajuste vuelve la vista previa.</translation>
    </message>
    <message>
        <source>HINT_Previewing</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Vista previa&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;El marco muestra el efecto mientras cambia los ajustes. Arrástrelo para mirar en otra parte y pulse &lt;b&gt;Ejecutar&lt;/b&gt; para procesar toda la imagen.</translation>
    </message>
</context>
<context>
    <name>PluginUIClass</name>
    <message>
        <source>Open Image</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>HINT_Open</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Abrir&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Abre una imagen. También puede soltar un archivo en la ventana.</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>HINT_Save</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Guardar&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Guarda el resultado con el tamaño completo del archivo abierto. Si los ajustes han cambiado, primero se ejecuta el efecto.</translation>
    </message>
    <message>
        <source>Print Image</source>
        <translation>Imprimir imagen</translation>
    </message>
    <message>
        <source>HINT_Print</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Imprimir&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Imprime el resultado en una página o como póster.</translation>
    </message>
    <message>
        <source>Batch Processing</source>
        <translation>Procesamiento por lotes</translation>
    </message>
    <message>
        <source>HINT_Batch</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Procesamiento por lotes&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Aplica un preajuste a carpetas enteras de imágenes.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>HINT_Undo</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Deshacer&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Deshace la última pincelada.</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>HINT_Redo</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Rehacer&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Recupera la pincelada deshecha.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>HINT_Run</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Ejecutar&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Aplica el efecto a toda la imagen y muestra el resultado en la pestaña &lt;b&gt;Después&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>HINT_Options</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Opciones&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Cambia el idioma, el tema, el tamaño de la vista previa y más.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>HINT_Help</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Ayuda&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Abre una guía breve en el navegador.</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Página de inicio</translation>
    </message>
    <message>
        <source>HINT_Link</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Página de inicio&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Abre la página web del programa en el navegador.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>HINT_About</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Acerca de&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Muestra la versión del programa.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>HINT_PreviewTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Vista previa&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Muestra el efecto dentro de un marco. Arrastre el marco o haga doble clic donde deba ir. Mantenga pulsado el botón del ratón dentro de él para ver el original.</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Mano</translation>
    </message>
    <message>
        <source>HINT_HandTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Mano&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Arrastre para desplazar la imagen. Mantener pulsada la barra &lt;b&gt;espaciadora&lt;/b&gt; hace lo mismo con cualquier herramienta.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>HINT_ZoomTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Zoom&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Haga clic para ampliar; mantenga pulsada &lt;b&gt;Alt&lt;/b&gt; para reducir. Las teclas &lt;b&gt;+&lt;/b&gt; y &lt;b&gt;-&lt;/b&gt; funcionan con cualquier herramienta.</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>HINT_CropTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Recortar&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Recorta la imagen a un marco que puede mover, redimensionar y girar. Un recorte posterior puede recuperar lo que se cortó.</translation>
    </message>
    <message>
        <source>History Brush</source>
        <translation>Pincel de historia</translation>
    </message>
    <message>
        <source>HINT_HistoryTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Pincel de historia&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Vuelve a pintar el resultado tal como era antes de los otros pinceles, o la imagen original. Haga &lt;b&gt;clic derecho&lt;/b&gt; en la imagen para sus ajustes; &lt;b&gt;[&lt;/b&gt; y &lt;b&gt;]&lt;/b&gt; cambian su tamaño.</translation>
    </message>
    <message>
        <source>Smudge</source>
        <translation>Dedo</translation>
    </message>
    <message>
        <source>HINT_SmudgeTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Dedo&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Arrastra los colores, como un dedo sobre pintura fresca. Haga &lt;b&gt;clic derecho&lt;/b&gt; en la imagen para sus ajustes; &lt;b&gt;[&lt;/b&gt; y &lt;b&gt;]&lt;/b&gt; cambian su tamaño.</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>Aclarar</translation>
    </message>
    <message>
        <source>HINT_DodgeTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Aclarar&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Aclara el resultado donde pinta. Haga &lt;b&gt;clic derecho&lt;/b&gt; en la imagen para sus ajustes; &lt;b&gt;[&lt;/b&gt; y &lt;b&gt;]&lt;/b&gt; cambian su tamaño.</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>Oscurecer</translation>
    </message>
    <message>
        <source>HINT_BurnTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Oscurecer&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Oscurece el resultado donde pinta. Haga &lt;b&gt;clic derecho&lt;/b&gt; en la imagen para sus ajustes; &lt;b&gt;[&lt;/b&gt; y &lt;b&gt;]&lt;/b&gt; cambian su tamaño.</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>HINT_Before</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Antes&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;La imagen original, con la vista previa de los ajustes actuales.</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Después</translation>
    </message>
    <message>
        <source>HINT_After</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Después&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;El resultado de la última ejecución.</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>En paralelo</translation>
    </message>
    <message>
        <source>HINT_Compare</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;En paralelo&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Antes y Después uno junto a otro. Las dos mitades se desplazan y se amplían a la vez.</translation>
    </message>
    <message>
        <source>Fold or unfold the control panel</source>
        <translation>Plegar o desplegar el panel de control</translation>
    </message>
    <message>
        <source>Redraw a photo in glowing lines</source>
        <translation>Redibujar una foto con líneas luminosas</translation>
    </message>
    <message>
        <source>Drop a picture on this window, or choose one.</source>
        <translation>Suelte una imagen en esta ventana o elija una.</translation>
    </message>
    <message>
        <source>Open a Picture...</source>
        <translation>Abrir una imagen...</translation>
    </message>
    <message>
        <source>Navigator</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Decoration</source>
        <translation>Decoración</translation>
    </message>
    <message>
        <source>Express</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>HINT_Express</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Rápido&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Muestra solo los preajustes y los cinco controles principales. Desactívelo para acceder a todos los ajustes.</translation>
    </message>
</context>
<context>
    <name>PresetPanelClass</name>
    <message>
        <source>HINT_Presets</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Preajustes&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Haga clic en una miniatura para usar sus ajustes. Cada una muestra la imagen abierta tal como la dibuja ese preajuste.</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Guardar preajuste</translation>
    </message>
    <message>
        <source>HINT_PresetSave</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Guardar preajuste&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Conserva los ajustes actuales con el nombre que usted elija.</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Eliminar preajuste</translation>
    </message>
    <message>
        <source>HINT_PresetDelete</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Eliminar preajuste&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Elimina el preajuste elegido. Los integrados no se pueden eliminar.</translation>
    </message>
    <message>
        <source>Reset the list</source>
        <translation>Restablecer la lista</translation>
    </message>
    <message>
        <source>HINT_PresetReset</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Restablecer la lista&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Elimina todos sus preajustes y deja los integrados.</translation>
    </message>
    <message>
        <source>Import presets</source>
        <translation>Importar preajustes</translation>
    </message>
    <message>
        <source>HINT_PresetImport</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Importar preajustes&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Añade a la lista los preajustes de un archivo. No se reemplaza ninguno de los suyos.</translation>
    </message>
    <message>
        <source>Export presets</source>
        <translation>Exportar preajustes</translation>
    </message>
    <message>
        <source>HINT_PresetExport</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Exportar preajustes&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Escribe sus preajustes en un archivo, para guardarlos a salvo o compartirlos.</translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Soft Glow</source>
        <translation>Resplandor suave</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neón</translation>
    </message>
    <message>
        <source>Silk</source>
        <translation>Seda</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Oro</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>Escarcha</translation>
    </message>
    <message>
        <source>Silver Wire</source>
        <translation>Alambre de plata</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Aurora boreal</translation>
    </message>
    <message>
        <source>Ink</source>
        <translation>Tinta</translation>
    </message>
    <message>
        <source>Pastel</source>
        <translation>Tonos pastel</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Etching</source>
        <translation>Aguafuerte</translation>
    </message>
</context>
<context>
    <name>TVirnActionSet</name>
    <message>
        <source>Publish</source>
        <translation>Publicar</translation>
    </message>
</context>
<context>
    <name>VirnUIClass</name>
    <message>
        <source>VirnUI</source>
        <translation>VirnUI</translation>
    </message>
    <message>
        <source>Effect</source>
        <comment>tab name</comment>
        <translation>Efecto</translation>
    </message>
    <message>
        <source>Sharp Amount</source>
        <translation>Detalle</translation>
    </message>
    <message>
        <source>HINT_fractAmount</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Detalle&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt; Este parámetro define la cantidad de líneas que forman el dibujo.</translation>
    </message>
    <message>
        <source>Sharp Sigma</source>
        <translation>Intensidad del resplandor</translation>
    </message>
    <message>
        <source>HINT_fractSigma</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Intensidad del resplandor&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Este parámetro ajusta la fuerza y el brillo del efecto de resplandor.</translation>
    </message>
    <message>
        <source>Fractal Radius</source>
        <translation>Desenfoque de la imagen</translation>
    </message>
    <message>
        <source>HINT_fractRadius</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Desenfoque de la imagen&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Este parámetro modifica el grado de suavizado de la imagen. La simplifica y reduce la influencia de los bordes y contornos de la foto original en el resultado.</translation>
    </message>
    <message>
        <source>Dark Level</source>
        <translation>Oscurecer</translation>
    </message>
    <message>
        <source>HINT_fractLevel</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Oscurecer&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Este parámetro añade tonos más oscuros a la imagen y rellena las zonas de negro.</translation>
    </message>
    <message>
        <source>Fine Detail</source>
        <translation>Enfocar detalles</translation>
    </message>
    <message>
        <source>HINT_fractFineDetail</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Enfocar detalles&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Este parámetro aumenta la nitidez de las líneas.</translation>
    </message>
    <message>
        <source>Use Inverting</source>
        <translation>Inversión</translation>
    </message>
    <message>
        <source>HINT_fractInvert</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Inversión&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt; Si esta casilla está activada en cualquier grupo de parámetros, la imagen se ve más borrosa y la opción &lt;b&gt;Oscurecer&lt;/b&gt; aclara. Con una doble inversión, cuando ambas casillas están activadas, las líneas de resplandor claras se convierten en contornos oscuros.</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Refuerzo</translation>
    </message>
    <message>
        <source>Sharp Amount</source>
        <comment>Additional</comment>
        <translation>Detalle extra</translation>
    </message>
    <message>
        <source>Sharp Sigma</source>
        <comment>Additional</comment>
        <translation>Resplandor extra</translation>
    </message>
    <message>
        <source>Fractal Radius</source>
        <comment>Additional</comment>
        <translation>Desenfoque extra</translation>
    </message>
    <message>
        <source>Dark Level</source>
        <comment>Additional</comment>
        <translation>Oscurecer extra</translation>
    </message>
    <message>
        <source>Fine Detail</source>
        <comment>Additional</comment>
        <translation>Enfoque extra</translation>
    </message>
    <message>
        <source>Use Inverting</source>
        <comment>Additional</comment>
        <translation>Inversión extra</translation>
    </message>
    <message>
        <source>Correction</source>
        <comment>tab name</comment>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>HINT_fractBrightness</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Brillo&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Este parámetro define cómo se ilumina la imagen. Con valores altos la imagen es más clara y con valores bajos, más oscura.</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>HINT_fractContrast</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Contraste&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Este parámetro aumenta (con valores mayores que 0) o reduce (con valores menores que 0) la diferencia entre las zonas claras y oscuras de la imagen.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>HINT_fractSaturation</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Saturación&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Este parámetro cambia la intensidad del color, desde un gris neutro hasta el color más vivo.</translation>
    </message>
    <message>
        <source>HINT_fractColorize</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Colorear&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Esta opción añade un tinte de color a la imagen. Elija un color haciendo doble clic en la muestra de color o tómelo de la imagen con el cuentagotas, que se activa con un clic izquierdo en la muestra. &lt;br&gt;Ajuste el grado de mezcla del color. El valor máximo da un efecto monocromo (un solo color).</translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation>Colorear</translation>
    </message>
    <message>
        <source>HINT_fractColorVal</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Añade un tinte de color a la imagen. Puede elegir un color en el cuadro de diálogo que se abre con un doble clic en la muestra de color, o tomarlo de la imagen con el cuentagotas, que se activa con un solo clic en la muestra.</translation>
    </message>
    <message>
        <source>Hue</source>
        <comment>group name</comment>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Shift Hue In Light</source>
        <translation>Desplazar en luces</translation>
    </message>
    <message>
        <source>HINT_hueWhiteShift</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Desplazar en luces&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Este parámetro cambia solo los píxeles claros.</translation>
    </message>
    <message>
        <source>Shift Hue In Dark</source>
        <translation>Desplazar en sombras</translation>
    </message>
    <message>
        <source>HINT_hueBlackShift</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Desplazar en sombras&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Este parámetro cambia solo los píxeles oscuros.</translation>
    </message>
    <message>
        <source>Shift Hue Total</source>
        <translation>Desplazamiento total</translation>
    </message>
    <message>
        <source>HINT_hueShiftHue</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Desplazamiento total&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Este parámetro ajusta todos los colores de la imagen.</translation>
    </message>
    <message>
        <source>Noise</source>
        <comment>group name</comment>
        <translation>Rayado</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>HINT_noiseAmount</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Intensidad&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Este parámetro define la fuerza del efecto de rayado.</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Longitud del trazo</translation>
    </message>
    <message>
        <source>HINT_noiseSmooth</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Longitud del trazo&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Este parámetro cambia la longitud de los trazos y permite obtener distintos resultados: desde un punteado con puntos hasta un rayado con líneas largas y rectas.</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>HINT_noiseAngle</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Ángulo&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Este parámetro define el ángulo de inclinación de los trazos (en grados).</translation>
    </message>
</context>
<context>
    <name>WebPages</name>
    <message>
        <source>No web browser could open this page:
%1</source>
        <translation>Ningún navegador web ha podido abrir esta página:
%1</translation>
    </message>
    <message>
        <source>No file manager could open this folder:
%1</source>
        <translation>Ningún gestor de archivos ha podido abrir esta carpeta:
%1</translation>
    </message>
</context>
</TS>
