<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Nirax::Publish</name>
    <message>
        <source>%1 Publishing</source>
        <translation>Publicação no %1</translation>
    </message>
    <message>
        <source>This product uses the service&apos;s programming interface but is not endorsed or certified by the service.</source>
        <translation>Este produto usa a interface de programação do serviço, mas não é endossado nem certificado pelo serviço.</translation>
    </message>
    <message>
        <source>New Album</source>
        <translation>Novo álbum</translation>
    </message>
    <message>
        <source>Made with </source>
        <translation>Feito com </translation>
    </message>
    <message>
        <source>API returned an error</source>
        <translation>O serviço respondeu com um erro</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Acesso negado</translation>
    </message>
    <message>
        <source>Can&apos;t check permissions</source>
        <translation>Não foi possível verificar as permissões</translation>
    </message>
    <message>
        <source>Can&apos;t check the access token</source>
        <translation>Não foi possível verificar o token de acesso</translation>
    </message>
    <message>
        <source>Can&apos;t create an album</source>
        <translation>Não foi possível criar o álbum</translation>
    </message>
    <message>
        <source>Can&apos;t create custom album</source>
        <translation>Não foi possível criar o novo álbum</translation>
    </message>
    <message>
        <source>Can&apos;t create default album</source>
        <translation>Não foi possível criar o álbum padrão</translation>
    </message>
    <message>
        <source>Can&apos;t create folder</source>
        <translation>Não foi possível criar a pasta</translation>
    </message>
    <message>
        <source>Can&apos;t exchange code</source>
        <translation>Não foi possível concluir o login</translation>
    </message>
    <message>
        <source>Can&apos;t get access token</source>
        <translation>Não foi possível obter o token de acesso</translation>
    </message>
    <message>
        <source>Can&apos;t get account info</source>
        <translation>Não foi possível obter as informações da conta</translation>
    </message>
    <message>
        <source>Can&apos;t get albums</source>
        <translation>Não foi possível obter os álbuns</translation>
    </message>
    <message>
        <source>Can&apos;t get auth token</source>
        <translation>Não foi possível obter o token de login</translation>
    </message>
    <message>
        <source>Can&apos;t get frob</source>
        <translation>Não foi possível iniciar o login</translation>
    </message>
    <message>
        <source>Can&apos;t get page albums</source>
        <translation>Não foi possível obter os álbuns da página</translation>
    </message>
    <message>
        <source>Can&apos;t get pages</source>
        <translation>Não foi possível obter as páginas</translation>
    </message>
    <message>
        <source>Can&apos;t get token</source>
        <translation>Não foi possível obter o token</translation>
    </message>
    <message>
        <source>Can&apos;t get user info</source>
        <translation>Não foi possível obter as informações do usuário</translation>
    </message>
    <message>
        <source>Can&apos;t upload image</source>
        <translation>Não foi possível enviar a imagem</translation>
    </message>
    <message>
        <source>CreatingFolder Error: %1</source>
        <translation>Não foi possível criar a pasta: %1</translation>
    </message>
    <message>
        <source>Error during folder tree construction</source>
        <translation>Não foi possível ler as pastas</translation>
    </message>
    <message>
        <source>Error in json structure</source>
        <translation>Não foi possível ler a resposta do serviço</translation>
    </message>
    <message>
        <source>GettingFolderTree Error: %1</source>
        <translation>Não foi possível ler as pastas: %1</translation>
    </message>
    <message>
        <source>Invalid state</source>
        <translation>A resposta não pertence a este login</translation>
    </message>
    <message>
        <source>Invalid token</source>
        <translation>A resposta não pertence a este login</translation>
    </message>
    <message>
        <source>No album chosen</source>
        <translation>Nenhum álbum escolhido</translation>
    </message>
    <message>
        <source>No blogs available for posting</source>
        <translation>Nenhum blog disponível para publicar</translation>
    </message>
    <message>
        <source>No blogs aviable</source>
        <translation>Nenhum blog disponível</translation>
    </message>
    <message>
        <source>No blogs avilable</source>
        <translation>Nenhum blog disponível</translation>
    </message>
    <message>
        <source>No reply from the service</source>
        <translation>Nenhuma resposta do serviço</translation>
    </message>
    <message>
        <source>The service refused the connection.</source>
        <translation>O serviço recusou a ligação.</translation>
    </message>
    <message>
        <source>The service&apos;s host was not found.</source>
        <translation>O servidor do serviço não foi encontrado.</translation>
    </message>
    <message>
        <source>The service did not answer in time.</source>
        <translation>O serviço não respondeu a tempo.</translation>
    </message>
    <message>
        <source>No secure connection to the service could be made.</source>
        <translation>Não foi possível estabelecer uma ligação segura ao serviço.</translation>
    </message>
    <message>
        <source>The network is not available.</source>
        <translation>A rede não está disponível.</translation>
    </message>
    <message>
        <source>The service cannot be reached.</source>
        <translation>Não é possível contactar o serviço.</translation>
    </message>
    <message>
        <source>The picture cannot be saved as %1.</source>
        <translation>A imagem não pode ser salva como %1.</translation>
    </message>
    <message>
        <source>The picture could not be encoded.</source>
        <translation>Não foi possível codificar a imagem.</translation>
    </message>
    <message>
        <source>The picture could not be made smaller for the upload.</source>
        <translation>Não foi possível reduzir a imagem para o envio.</translation>
    </message>
    <message>
        <source>There is no picture to publish.</source>
        <translation>Não há nenhuma imagem para publicar.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>Uploading Error: %1</source>
        <translation>O envio falhou: %1</translation>
    </message>
    <message>
        <source>XML Syntax error line %1, column %2:
%3</source>
        <translation>Não foi possível ler a resposta do serviço (linha %1, coluna %2):
%3</translation>
    </message>
    <message>
        <source>authCode is empty</source>
        <translation>O serviço não enviou nenhum código de login</translation>
    </message>
    <message>
        <source>authFrob is empty</source>
        <translation>O serviço não enviou nenhum código de login</translation>
    </message>
    <message>
        <source>url-encoded image data is too big</source>
        <translation>A imagem é grande demais para o serviço</translation>
    </message>
    <message>
        <source>This plain page stands in for it: it shows the service&apos;s pages as text only.</source>
        <translation>Esta página simples a substitui: ela mostra as páginas do serviço apenas como texto.</translation>
    </message>
    <message>
        <source>Press &apos;Login&apos; to log in %1</source>
        <translation>Clique em &quot;Entrar&quot; para acessar o %1</translation>
    </message>
    <message>
        <source>The full sign-in page does not start for the root user: its web engine runs there only without its sandbox, which keeps the pages it shows away from the system. Start the program as a normal user to sign in with it, or set QTWEBENGINE_DISABLE_SANDBOX=1 before starting it to run the page without the sandbox.</source>
        <translation>A página de login completa não inicia para o usuário root: seu mecanismo web só funciona ali sem a sua sandbox, que mantém as páginas exibidas longe do sistema. Inicie o programa como usuário normal para entrar com ela, ou defina QTWEBENGINE_DISABLE_SANDBOX=1 antes de iniciá-lo para executar a página sem a sandbox.</translation>
    </message>
    <message>
        <source>The full sign-in page cannot start: its web engine&apos;s program %1 is missing. Installing the program again brings it back.</source>
        <translation>A página de login completa não pode iniciar: o programa %1 do seu mecanismo web está faltando. Reinstalar o programa o restaura.</translation>
    </message>
    <message>
        <source>The full sign-in page cannot start: its web engine&apos;s resources are missing from %1. Installing the program again brings them back.</source>
        <translation>A página de login completa não pode iniciar: os recursos do seu mecanismo web estão faltando em %1. Reinstalar o programa os restaura.</translation>
    </message>
    <message>
        <source>The full sign-in page cannot start: its web engine needs OpenGL, which the display does not offer. Start the program on a display with OpenGL.</source>
        <translation>A página de login completa não pode iniciar: seu mecanismo web precisa de OpenGL, que a tela não oferece. Inicie o programa em uma tela com OpenGL.</translation>
    </message>
    <message>
        <source>The sign-in page has stopped: its web engine&apos;s process ended. Press Back to load it again, or Cancel and publish again.</source>
        <translation>A página de login parou: o processo do seu mecanismo web terminou. Clique em &quot;Voltar&quot; para carregá-la de novo, ou em &quot;Cancelar&quot; e publique novamente.</translation>
    </message>
    <message>
        <source>Publishing to %1 is not configured. Add these lines to the settings file named below, each value after its &quot;=&quot;:</source>
        <translation>A publicação no %1 não está configurada. Adicione estas linhas ao arquivo de configurações indicado abaixo, cada valor após o seu &quot;=&quot;:</translation>
    </message>
    <message>
        <source>The page could not be loaded: the service did not answer as it should.</source>
        <translation>Não foi possível carregar a página: o serviço não respondeu como deveria.</translation>
    </message>
    <message>
        <source>The service&apos;s reply was too large.</source>
        <translation>A resposta do serviço era grande demais.</translation>
    </message>
    <message>
        <source>The credentials file is a link or not a regular file: %1</source>
        <translation>O arquivo de credenciais é um link ou não é um arquivo comum: %1</translation>
    </message>
    <message>
        <source>The service answered too slowly, or stopped answering.</source>
        <translation>O serviço respondeu devagar demais ou deixou de responder.</translation>
    </message>
    <message>
        <source>No web browser could open this page:
%1</source>
        <translation>Nenhum navegador conseguiu abrir esta página:
%1</translation>
    </message>
</context>
<context>
    <name>publishui</name>
    <message>
        <source>Publishing</source>
        <translation>Publicação</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>New Album</source>
        <translation>Novo álbum</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
</TS>
