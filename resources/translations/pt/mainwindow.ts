<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Redraws a photograph in glowing lines.</source>
        <translation>Redesenha uma fotografia em linhas luminosas.</translation>
    </message>
</context>
<context>
    <name>BatchDialogClass</name>
    <message>
        <source>Batch Processing</source>
        <translation>Processamento em lote</translation>
    </message>
    <message>
        <source>Source &amp;folders</source>
        <translation>Pastas de &amp;origem</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Adicionar...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>&amp;Target folder</source>
        <translation>Pasta de &amp;destino</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Pro&amp;curar...</translation>
    </message>
    <message>
        <source>Your originals are never overwritten.</source>
        <translation>Seus originais nunca são sobrescritos.</translation>
    </message>
    <message>
        <source>&amp;Preset</source>
        <translation>&amp;Predefinição</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>&amp;Formato</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>Gravadas</translation>
    </message>
    <message>
        <source>Read only in part</source>
        <translation>Lida só em parte</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignoradas</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>&amp;New Batch</source>
        <translation>&amp;Novo lote</translation>
    </message>
    <message>
        <source>&amp;Open Target Folder</source>
        <translation>Abrir pasta de des&amp;tino</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Corte&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Arraste o quadro para movê-lo ou arraste fora dele para girá-lo. &lt;b&gt;Shift&lt;/b&gt; mantém a forma, &lt;b&gt;Alt&lt;/b&gt; mantém o centro; &lt;b&gt;Ctrl&lt;/b&gt; desenha um novo quadro.</translation>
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
        <translation>&amp;Novo...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Salvar...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Executar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>NIRAX web-site</source>
        <translation>&amp;Site da NIRAX</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>&amp;Opções...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>&amp;Limpar lista</translation>
    </message>
    <message>
        <source>%1 home page...</source>
        <translation>&amp;Página inicial do %1...</translation>
    </message>
    <message>
        <source>Batch processing...</source>
        <translation>Processamento em &amp;lote...</translation>
    </message>
    <message>
        <source>%1 &amp;help...</source>
        <translation>&amp;Ajuda do %1...</translation>
    </message>
    <message>
        <source>About %1...</source>
        <translation>S&amp;obre o %1...</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Sai&amp;r do %1</translation>
    </message>
</context>
<context>
    <name>MacMenuBar</name>
    <message>
        <source>File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>&amp;Predefinições</translation>
    </message>
    <message>
        <source>Load preset...</source>
        <translation>&amp;Carregar predefinição...</translation>
    </message>
    <message>
        <source>Save preset...</source>
        <translation>&amp;Salvar predefinição...</translation>
    </message>
</context>
<context>
    <name>Nirax::AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Built with Qt %1</source>
        <translation>Criado com Qt %1</translation>
    </message>
</context>
<context>
    <name>Nirax::BatchDialog</name>
    <message>
        <source>The batch has been stopped</source>
        <translation>O lote foi interrompido</translation>
    </message>
    <message>
        <source>The batch has been canceled</source>
        <translation>O lote foi cancelado</translation>
    </message>
    <message>
        <source>The batch is finished</source>
        <translation>O lote foi concluído</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n picture(s) saved in &quot;%2&quot;.</source>
        <translation>
            <numerusform>%1 de %n imagem salva em &quot;%2&quot;.</numerusform>
            <numerusform>%1 de %n imagens salvas em &quot;%2&quot;.</numerusform>
        </translation>
    </message>
    <message>
        <source>Time taken: %1</source>
        <translation>Tempo gasto: %1</translation>
    </message>
    <message>
        <source>Current settings</source>
        <translation>Configurações atuais</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Add a Source Folder</source>
        <translation>Adicionar uma pasta de origem</translation>
    </message>
    <message>
        <source>Choose the Target Folder</source>
        <translation>Escolher a pasta de destino</translation>
    </message>
    <message>
        <source>There are no pictures in the source folders.</source>
        <translation>Não há imagens nas pastas de origem.</translation>
    </message>
    <message>
        <source>The target folder cannot be made, as &quot;%1&quot; is not a folder.</source>
        <translation>Não é possível criar a pasta de destino, pois &quot;%1&quot; não é uma pasta.</translation>
    </message>
    <message>
        <source>The target folder &quot;%1&quot; is write-protected.</source>
        <translation>A pasta de destino &quot;%1&quot; está protegida contra gravação.</translation>
    </message>
    <message>
        <source>The target folder cannot be made in &quot;%1&quot;, which is write-protected.</source>
        <translation>Não é possível criar a pasta de destino em &quot;%1&quot;, que está protegida contra gravação.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) in the target folder would be replaced.</source>
        <translation>
            <numerusform>%n arquivo na pasta de destino seria substituído.</numerusform>
            <numerusform>%n arquivos na pasta de destino seriam substituídos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Picture %1 of %2</source>
        <translation>Imagem %1 de %2</translation>
    </message>
</context>
<context>
    <name>Nirax::Decorator</name>
    <message>
        <source>Error opening texture library</source>
        <translation>Erro ao abrir a biblioteca de texturas</translation>
    </message>
    <message>
        <source>Processing Error</source>
        <translation>Erro de processamento</translation>
    </message>
    <message>
        <source>The decoration cannot be applied. Choose another texture or picture for it, or switch it off.</source>
        <translation>Não é possível aplicar a decoração. Escolha outra textura ou imagem para ela ou desative-a.</translation>
    </message>
</context>
<context>
    <name>Nirax::FileCommands</name>
    <message>
        <source>Load Warning</source>
        <translation>Aviso de carregamento</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was opened.</source>
        <translation>&quot;%1&quot; foi aberto.</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation>Erro ao salvar</translation>
    </message>
    <message>
        <source>The result for &quot;%1&quot; has not been saved. Save it now?</source>
        <translation>O resultado de &quot;%1&quot; não foi salvo. Salvar agora?</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Não salvar</translation>
    </message>
    <message>
        <source>Interrupt image processing?</source>
        <translation>Interromper o processamento da imagem?</translation>
    </message>
</context>
<context>
    <name>Nirax::PresetFile</name>
    <message>
        <source>A value has no valid key.</source>
        <translation>Um valor não tem chave válida.</translation>
    </message>
    <message>
        <source>This is not a preset file.</source>
        <translation>Este não é um arquivo de predefinições.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
    <message>
        <source>The file holds no presets.</source>
        <translation>O arquivo não contém predefinições.</translation>
    </message>
    <message>
        <source>The file holds more than %1 presets.</source>
        <translation>O arquivo contém mais de %1 predefinições.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Não foi possível gravar o arquivo.</translation>
    </message>
    <message>
        <source>A text in a preset holds a broken character.</source>
        <translation>Um texto de uma predefinição contém um caractere danificado.</translation>
    </message>
    <message>
        <source>A preset needs a name.</source>
        <translation>Uma predefinição precisa de um nome.</translation>
    </message>
    <message>
        <source>The name of a preset cannot contain &quot;{;}&quot; or &quot;{=}&quot;.</source>
        <translation>O nome de uma predefinição não pode conter &quot;{;}&quot; nem &quot;{=}&quot;.</translation>
    </message>
    <message>
        <source>A text in a preset cannot contain &quot;{;}&quot; or &quot;{=}&quot;.</source>
        <translation>Um texto em uma predefinição não pode conter &quot;{;}&quot; nem &quot;{=}&quot;.</translation>
    </message>
</context>
<context>
    <name>Nirax::PresetPanel</name>
    <message>
        <source>Presets</source>
        <translation>Predefinições</translation>
    </message>
    <message>
        <source>Presets (*.%1)</source>
        <translation>Predefinições (*.%1)</translation>
    </message>
    <message>
        <source>%1 (edited)</source>
        <translation>%1 (editada)</translation>
    </message>
    <message>
        <source>My Preset</source>
        <translation>Minha predefinição</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Salvar predefinição</translation>
    </message>
    <message>
        <source>Save the current settings as:</source>
        <translation>Salvar as configurações atuais como:</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; exists already. Replace it?</source>
        <translation>A predefinição &quot;%1&quot; já existe. Substituí-la?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Delete the preset &quot;%1&quot;?</source>
        <translation>Excluir a predefinição &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Delete all your own presets, and keep only the built-in ones?</source>
        <translation>Excluir todas as suas predefinições e manter só as incorporadas?</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Excluir todas</translation>
    </message>
    <message>
        <source>Import Presets</source>
        <translation>Importar predefinições</translation>
    </message>
    <message>
        <source>Export Presets</source>
        <translation>Exportar predefinições</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported.
%2</source>
        <translation>Não é possível importar &quot;%1&quot;.
%2</translation>
    </message>
    <message>
        <source>You have all the presets of &quot;%1&quot; already.</source>
        <translation>Você já tem todas as predefinições de &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The presets cannot be exported to &quot;%1&quot;.
%2</source>
        <translation>Não é possível exportar as predefinições para &quot;%1&quot;.
%2</translation>
    </message>
</context>
<context>
    <name>Nirax::PresetStore</name>
    <message>
        <source>&quot;%1&quot; is a built-in preset. Please choose another name.</source>
        <translation>&quot;%1&quot; é uma predefinição incorporada. Escolha outro nome.</translation>
    </message>
</context>
<context>
    <name>Nirax::Retoucher</name>
    <message>
        <source>Change the result by brushes will be lost, continue?</source>
        <translation>As alterações feitas com os pincéis serão perdidas. Continuar?</translation>
    </message>
    <message>
        <source>Yes runs the effect again with the new settings. Save as Shown saves the picture on screen, with its brush work and the settings of its last run, without the newer changes.</source>
        <translation>Sim executa o efeito de novo com as novas configurações. Salvar como exibido salva a imagem da tela, com o trabalho dos pincéis e as configurações da última execução, sem as alterações mais recentes.</translation>
    </message>
    <message>
        <source>Save as Shown</source>
        <translation>Salvar como exibido</translation>
    </message>
</context>
<context>
    <name>Nirax::Workbench</name>
    <message>
        <source>&quot;%1&quot; cannot be opened.</source>
        <translation>Não é possível abrir &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Load Error</source>
        <translation>Erro de carregamento</translation>
    </message>
    <message>
        <source>The picture is too small. The effect needs at least %1 pixels on each side.</source>
        <translation>A imagem é pequena demais. O efeito precisa de pelo menos %1 pixels em cada lado.</translation>
    </message>
    <message>
        <source>Processing Error</source>
        <translation>Erro de processamento</translation>
    </message>
    <message>
        <source>There is not enough memory to process the picture. A lower processing size limit in the options may help.</source>
        <translation>Não há memória suficiente para processar a imagem. Um limite menor de tamanho de processamento nas opções pode ajudar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved.</source>
        <translation>Não é possível salvar &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation>Erro ao salvar</translation>
    </message>
</context>
<context>
    <name>OptionsUI</name>
</context>
<context>
    <name>OptionsUIClass</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Interface Scale</source>
        <translation>Escala da interface</translation>
    </message>
    <message>
        <source>Interface Theme</source>
        <translation>Tema da interface</translation>
    </message>
    <message>
        <source>Preview window size (pixels)</source>
        <translation>Tamanho da janela de visualização (pixels)</translation>
    </message>
    <message>
        <source>Processing size limit (megapixels)</source>
        <translation>Limite de tamanho de processamento (megapixels)</translation>
    </message>
    <message>
        <source>Initial Scale</source>
        <translation>Escala inicial</translation>
    </message>
    <message>
        <source>Fit to view</source>
        <translation>Ajustar à janela</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Hints Panel</source>
        <translation>Painel de dicas</translation>
    </message>
    <message>
        <source>Under Settings Panel</source>
        <translation>Abaixo do painel de configurações</translation>
    </message>
    <message>
        <source>Under Image Window</source>
        <translation>Abaixo da janela da imagem</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Arquivos recentes</translation>
    </message>
    <message>
        <source>Use OS File Dialog</source>
        <translation>Usar o diálogo de arquivos do sistema</translation>
    </message>
    <message>
        <source>Lock the Control Panel</source>
        <translation>Travar o painel de controle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
</context>
<context>
    <name>PluginUI</name>
    <message>
        <source>%1 pixels</source>
        <translation>%1 pixels</translation>
    </message>
    <message>
        <source>%1 pixels, processed at %2</source>
        <translation>%1 pixels, processada em %2</translation>
    </message>
    <message>
        <source>Saved as shown, with the settings of its last run: %1</source>
        <translation>Salva como exibida, com as configurações da última execução: %1</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Salva: %1</translation>
    </message>
    <message>
        <source>PDF saved: %1</source>
        <translation>PDF salvo: %1</translation>
    </message>
    <message>
        <source>HINT_Empty</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Bem-vindo&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Abra uma imagem para começar. Aponte para qualquer controle para saber aqui o que ele faz.</translation>
    </message>
    <message>
        <source>HINT_Compare</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Lado a lado&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Antes à esquerda, Depois à direita, em sincronia. Arraste ou amplie qualquer metade para ver de perto e pressione &lt;b&gt;Salvar&lt;/b&gt; para manter o resultado.</translation>
    </message>
    <message>
        <source>HINT_Result</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Resultado&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Compare-o com &lt;b&gt;Antes&lt;/b&gt; e pressione &lt;b&gt;Salvar&lt;/b&gt; para mantê-lo. Alterar uma configuração traz a visualização de volta.</translation>
    </message>
    <message>
        <source>HINT_Previewing</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Visualização&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O quadro mostra o efeito enquanto você altera as configurações. Arraste-o para ver outra área e pressione &lt;b&gt;Executar&lt;/b&gt; para processar a imagem inteira.</translation>
    </message>
</context>
<context>
    <name>PluginUIClass</name>
    <message>
        <source>Open Image</source>
        <translation>Abrir imagem</translation>
    </message>
    <message>
        <source>HINT_Open</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Abrir&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Abre uma imagem. Você também pode soltar um arquivo na janela.</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Salvar imagem</translation>
    </message>
    <message>
        <source>HINT_Save</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Salvar&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Salva o resultado no tamanho total do arquivo aberto. Se as configurações mudaram, o efeito é executado antes.</translation>
    </message>
    <message>
        <source>Print Image</source>
        <translation>Imprimir imagem</translation>
    </message>
    <message>
        <source>HINT_Print</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Imprimir&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Imprime o resultado em uma página ou como pôster.</translation>
    </message>
    <message>
        <source>Batch Processing</source>
        <translation>Processamento em lote</translation>
    </message>
    <message>
        <source>HINT_Batch</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Processamento em lote&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Aplica uma predefinição a pastas inteiras de imagens.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>HINT_Undo</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Desfazer&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Desfaz a última pincelada.</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>HINT_Redo</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Refazer&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Refaz a pincelada desfeita.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Executar</translation>
    </message>
    <message>
        <source>HINT_Run</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Executar&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Aplica o efeito à imagem inteira e mostra o resultado na guia &lt;b&gt;Depois&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>HINT_Options</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Opções&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Altera o idioma, o tema, o tamanho da visualização e mais.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>HINT_Help</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Ajuda&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Abre um guia rápido no navegador.</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Página inicial</translation>
    </message>
    <message>
        <source>HINT_Link</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Página inicial&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Abre a página web do programa no navegador.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>HINT_About</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Sobre&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Mostra a versão do programa.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualização</translation>
    </message>
    <message>
        <source>HINT_PreviewTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Visualização&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Mostra o efeito dentro de um quadro. Arraste o quadro ou clique duas vezes onde ele deve ficar. Mantenha o botão do mouse pressionado nele para ver o original.</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Mão</translation>
    </message>
    <message>
        <source>HINT_HandTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Mão&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Arraste para rolar a imagem. Manter a tecla &lt;b&gt;Espaço&lt;/b&gt; pressionada faz o mesmo com qualquer ferramenta.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>HINT_ZoomTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Zoom&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Clique para ampliar; mantenha &lt;b&gt;Alt&lt;/b&gt; pressionada para reduzir. As teclas &lt;b&gt;+&lt;/b&gt; e &lt;b&gt;-&lt;/b&gt; funcionam com qualquer ferramenta.</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Corte</translation>
    </message>
    <message>
        <source>HINT_CropTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Corte&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Corta a imagem em um quadro que você pode mover, redimensionar e girar. Um corte posterior pode trazer de volta o que foi cortado.</translation>
    </message>
    <message>
        <source>History Brush</source>
        <translation>Pincel do histórico</translation>
    </message>
    <message>
        <source>HINT_HistoryTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Pincel do histórico&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Pinta de volta o resultado como era antes dos outros pincéis, ou a imagem original. &lt;b&gt;Clique com o botão direito&lt;/b&gt; na imagem para ver as configurações; &lt;b&gt;[&lt;/b&gt; e &lt;b&gt;]&lt;/b&gt; mudam o tamanho.</translation>
    </message>
    <message>
        <source>Smudge</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>HINT_SmudgeTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Borrar&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Arrasta as cores, como um dedo passando em tinta fresca. &lt;b&gt;Clique com o botão direito&lt;/b&gt; na imagem para ver as configurações; &lt;b&gt;[&lt;/b&gt; e &lt;b&gt;]&lt;/b&gt; mudam o tamanho.</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>Clarear</translation>
    </message>
    <message>
        <source>HINT_DodgeTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Clarear&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Deixa o resultado mais claro onde você pinta. &lt;b&gt;Clique com o botão direito&lt;/b&gt; na imagem para ver as configurações; &lt;b&gt;[&lt;/b&gt; e &lt;b&gt;]&lt;/b&gt; mudam o tamanho.</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>Escurecer</translation>
    </message>
    <message>
        <source>HINT_BurnTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Escurecer&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Deixa o resultado mais escuro onde você pinta. &lt;b&gt;Clique com o botão direito&lt;/b&gt; na imagem para ver as configurações; &lt;b&gt;[&lt;/b&gt; e &lt;b&gt;]&lt;/b&gt; mudam o tamanho.</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>HINT_Before</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Antes&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;A imagem original, com a visualização das configurações atuais.</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Depois</translation>
    </message>
    <message>
        <source>HINT_After</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Depois&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O resultado da última execução.</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>Lado a lado</translation>
    </message>
    <message>
        <source>HINT_Compare</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Lado a lado&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Antes e Depois um ao lado do outro. As duas metades se movem e ampliam juntas.</translation>
    </message>
    <message>
        <source>Fold or unfold the control panel</source>
        <translation>Recolher ou expandir o painel de controle</translation>
    </message>
    <message>
        <source>Redraw a photo in glowing lines</source>
        <translation>Redesenhe uma foto em linhas luminosas</translation>
    </message>
    <message>
        <source>Drop a picture on this window, or choose one.</source>
        <translation>Solte uma imagem nesta janela ou escolha uma.</translation>
    </message>
    <message>
        <source>Open a Picture...</source>
        <translation>Abrir uma imagem...</translation>
    </message>
    <message>
        <source>Navigator</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Predefinições</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Decoration</source>
        <translation>Decoração</translation>
    </message>
    <message>
        <source>Express</source>
        <translation>Expresso</translation>
    </message>
    <message>
        <source>HINT_Express</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Expresso&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Mostra só as predefinições e os cinco controles principais. Desative para ter acesso a todas as configurações.</translation>
    </message>
</context>
<context>
    <name>PresetPanelClass</name>
    <message>
        <source>HINT_Presets</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Predefinições&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Clique em uma miniatura para usar as configurações dela. Cada uma mostra a imagem aberta como essa predefinição a desenha.</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Salvar predefinição</translation>
    </message>
    <message>
        <source>HINT_PresetSave</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Salvar predefinição&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Guarda as configurações atuais com um nome à sua escolha.</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Excluir predefinição</translation>
    </message>
    <message>
        <source>HINT_PresetDelete</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Excluir predefinição&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Remove a predefinição escolhida. As incorporadas não podem ser excluídas.</translation>
    </message>
    <message>
        <source>Reset the list</source>
        <translation>Redefinir a lista</translation>
    </message>
    <message>
        <source>HINT_PresetReset</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Redefinir a lista&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Remove todas as suas predefinições e deixa as incorporadas.</translation>
    </message>
    <message>
        <source>Import presets</source>
        <translation>Importar predefinições</translation>
    </message>
    <message>
        <source>HINT_PresetImport</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Importar predefinições&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Adiciona à lista as predefinições de um arquivo. Nenhuma das suas é substituída.</translation>
    </message>
    <message>
        <source>Export presets</source>
        <translation>Exportar predefinições</translation>
    </message>
    <message>
        <source>HINT_PresetExport</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Exportar predefinições&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Grava as suas predefinições em um arquivo, para guardá-las com segurança ou compartilhá-las.</translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Soft Glow</source>
        <translation>Brilho suave</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Luz de neon</translation>
    </message>
    <message>
        <source>Silk</source>
        <translation>Seda</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Ouro</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>Geada</translation>
    </message>
    <message>
        <source>Silver Wire</source>
        <translation>Fio de prata</translation>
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
        <translation>Tons pastel</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Lápis</translation>
    </message>
    <message>
        <source>Etching</source>
        <translation>Água-forte</translation>
    </message>
</context>
<context>
    <name>TVirnActionSet</name>
    <message>
        <source>Publish</source>
        <translation>&amp;Publicar</translation>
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
        <translation>Efeito</translation>
    </message>
    <message>
        <source>Sharp Amount</source>
        <translation>Detalhe</translation>
    </message>
    <message>
        <source>HINT_fractAmount</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Detalhe&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt; O parâmetro define a quantidade de linhas que formam o desenho.</translation>
    </message>
    <message>
        <source>Sharp Sigma</source>
        <translation>Intensidade do brilho</translation>
    </message>
    <message>
        <source>HINT_fractSigma</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Intensidade do brilho&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O parâmetro ajusta a força e o brilho do efeito luminoso.</translation>
    </message>
    <message>
        <source>Fractal Radius</source>
        <translation>Desfoque da imagem</translation>
    </message>
    <message>
        <source>HINT_fractRadius</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Desfoque da imagem&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O parâmetro altera o grau de suavização da imagem. Ele simplifica a imagem e reduz a influência das bordas e dos contornos da foto original no resultado.</translation>
    </message>
    <message>
        <source>Dark Level</source>
        <translation>Escurecer</translation>
    </message>
    <message>
        <source>HINT_fractLevel</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Escurecer&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O parâmetro acrescenta tons mais escuros à imagem e preenche as áreas com preto.</translation>
    </message>
    <message>
        <source>Fine Detail</source>
        <translation>Nitidez dos detalhes</translation>
    </message>
    <message>
        <source>HINT_fractFineDetail</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Nitidez dos detalhes&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O parâmetro reforça a nitidez das linhas.</translation>
    </message>
    <message>
        <source>Use Inverting</source>
        <translation>Inversão</translation>
    </message>
    <message>
        <source>HINT_fractInvert</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Inversão&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt; Se esta caixa estiver marcada em qualquer grupo de parâmetros, a imagem fica mais desfocada e a opção &lt;b&gt;Escurecer&lt;/b&gt; passa a clarear. Com inversão dupla, quando as duas caixas estão marcadas, as linhas luminosas claras viram contornos escuros.</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Reforço</translation>
    </message>
    <message>
        <source>Sharp Amount</source>
        <comment>Additional</comment>
        <translation>Detalhe extra</translation>
    </message>
    <message>
        <source>Sharp Sigma</source>
        <comment>Additional</comment>
        <translation>Intensidade extra do brilho</translation>
    </message>
    <message>
        <source>Fractal Radius</source>
        <comment>Additional</comment>
        <translation>Desfoque extra da imagem</translation>
    </message>
    <message>
        <source>Dark Level</source>
        <comment>Additional</comment>
        <translation>Escurecer extra</translation>
    </message>
    <message>
        <source>Fine Detail</source>
        <comment>Additional</comment>
        <translation>Nitidez extra dos detalhes</translation>
    </message>
    <message>
        <source>Use Inverting</source>
        <comment>Additional</comment>
        <translation>Inversão extra</translation>
    </message>
    <message>
        <source>Correction</source>
        <comment>tab name</comment>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>HINT_fractBrightness</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Brilho&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O parâmetro define a iluminação da imagem. Com valores mais altos a imagem fica mais clara; com valores mais baixos, mais escura.</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>HINT_fractContrast</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Contraste&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O parâmetro aumenta (com valores maiores que 0) ou diminui (com valores menores que 0) a diferença entre as áreas claras e escuras da imagem.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>HINT_fractSaturation</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Saturação&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O parâmetro altera a intensidade da cor, do cinza neutro até a cor mais viva.</translation>
    </message>
    <message>
        <source>HINT_fractColorize</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Colorir&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Esta opção permite acrescentar uma tonalidade de cor à imagem. Escolha uma cor clicando duas vezes na amostra de cor ou pegue-a da imagem com o conta-gotas, que é ativado com um clique esquerdo na amostra. &lt;br&gt;Ajuste o grau de mistura da cor. O valor máximo dá um efeito monocromático (de uma só cor).</translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation>Colorir</translation>
    </message>
    <message>
        <source>HINT_fractColorVal</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Cor&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Acrescente uma tonalidade de cor à imagem. Você pode escolher uma cor na caixa de diálogo que abre com um clique duplo na amostra de cor, ou pegá-la da imagem com o conta-gotas, que é ativado com um clique na amostra.</translation>
    </message>
    <message>
        <source>Hue</source>
        <comment>group name</comment>
        <translation>Matiz</translation>
    </message>
    <message>
        <source>Shift Hue In Light</source>
        <translation>Deslocar nas luzes</translation>
    </message>
    <message>
        <source>HINT_hueWhiteShift</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Deslocar nas luzes&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O parâmetro altera só os pixels claros.</translation>
    </message>
    <message>
        <source>Shift Hue In Dark</source>
        <translation>Deslocar nas sombras</translation>
    </message>
    <message>
        <source>HINT_hueBlackShift</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Deslocar nas sombras&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O parâmetro altera só os pixels escuros.</translation>
    </message>
    <message>
        <source>Shift Hue Total</source>
        <translation>Deslocamento total</translation>
    </message>
    <message>
        <source>HINT_hueShiftHue</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Deslocamento total&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O parâmetro ajusta todas as cores da imagem.</translation>
    </message>
    <message>
        <source>Noise</source>
        <comment>group name</comment>
        <translation>Hachura</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>HINT_noiseAmount</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Intensidade&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O parâmetro define a força do efeito de hachura.</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Comprimento do traço</translation>
    </message>
    <message>
        <source>HINT_noiseSmooth</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Comprimento do traço&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O parâmetro altera o comprimento dos traços, o que permite obter resultados diferentes: de pontilhado a hachuras com longas linhas retas.</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>HINT_noiseAngle</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Ângulo&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;O parâmetro define o ângulo de inclinação dos traços (em graus).</translation>
    </message>
</context>
<context>
    <name>WebPages</name>
    <message>
        <source>No web browser could open this page:
%1</source>
        <translation>Nenhum navegador conseguiu abrir esta página:
%1</translation>
    </message>
    <message>
        <source>No file manager could open this folder:
%1</source>
        <translation>Nenhum gerenciador de arquivos conseguiu abrir esta pasta:
%1</translation>
    </message>
</context>
</TS>
