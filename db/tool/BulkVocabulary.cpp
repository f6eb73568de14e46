/*
 * Supplies the Portuguese word lists that BulkTexts stores and the generator's SQL picks from.
 * Each function builds its list anew out of pointers to string literals, which live as long as the
 * program, so nobody frees them. BulkTexts::add() decodes them as UTF-8, so the file must stay in
 * that encoding. A pick is even over the positions, so an entry written twice has twice the
 * chance. Entries must fit the 250 characters of BULKTEXTOS.TEXTO, and a list needs at least one.
 */
#include "BulkVocabulary.h"

namespace dbscript::vocabulary {

// Accented letters also stand at the start of names (Ícaro, Ângela, Úrsula), so sorting or
// searching them meets initials outside ASCII.
Vocabulary firstNames()
{
    return {"Ana", "Bruno", "Carla", "Daniel", "Eduarda", "Fábio", "Gabriela", "Heitor",
            "Isabela", "João", "Karina", "Lucas", "Mariana", "Nelson", "Otávio", "Paula",
            "Rafael", "Sandra", "Thiago", "Vanessa", "Wagner", "Yasmin", "André", "Beatriz",
            "César", "Débora", "Elisa", "Felipe", "Gustavo", "Helena", "Igor", "Júlia",
            "Leandro", "Márcia", "Natália", "Pedro", "Renata", "Sérgio", "Tatiane", "Vinícius",
            "Antônio", "Luíza", "Marcos", "Patrícia", "Rodrigo", "Simone", "Caio", "Letícia",
            "Mateus", "Priscila", "Ícaro", "Ângela", "Édson", "Úrsula", "Érica",
            "Conceição"};
}

// Some entries carry their particle: "da Silva" counts apart from "Silva", and an entry can hold a
// blank.
Vocabulary surnames()
{
    return {"Silva", "Santos", "Oliveira", "Souza", "Rodrigues", "Ferreira", "Alves",
            "Pereira", "Lima", "Gomes", "Costa", "Ribeiro", "Martins", "Carvalho", "Almeida",
            "Lopes", "Soares", "Fernandes", "Vieira", "Barbosa", "Rocha", "Dias", "Nascimento",
            "Andrade", "Moreira", "Nunes", "Marques", "Machado", "Mendes", "Freitas",
            "Cardoso", "Ramos", "Gonçalves", "Santana", "Teixeira", "Araújo", "Pinto",
            "Correia", "Monteiro", "Moura", "Brandão", "Conceição", "Falcão", "Magalhães",
            "Simões", "Assunção", "de Souza", "da Silva", "dos Santos", "de Oliveira"};
}

// The longest entry, "Materiais de Construção", has 23 characters, which counts when a name is
// composed for a column of limited width.
Vocabulary companyKinds()
{
    return {"Comércio de Alimentos", "Escritório Contábil", "Clínica Odontológica",
            "Auto Peças", "Papelaria", "Imobiliária", "Farmácia", "Padaria", "Transportes",
            "Materiais de Construção", "Escola de Idiomas", "Laboratório", "Academia",
            "Restaurante", "Ótica", "Advocacia", "Gráfica", "Informática", "Supermercado",
            "Hotel", "Clínica Veterinária", "Despachante"};
}

// "Ltda ME" is an entry of its own beside "Ltda" and "ME", so two picks in six end in ME.
Vocabulary companySuffixes()
{
    return {"Ltda", "ME", "EIRELI", "S/A", "Ltda ME", "EPP"};
}

// The apostrophe in "Av. Princesa D'Oeste" needs no doubling, because BulkTexts::add() binds the
// texts as parameters. No entry has a house number.
Vocabulary streets()
{
    return {"Rua Barão de Jaguara", "Av. Francisco Glicério", "Rua Treze de Maio",
            "Rua Dr. Quirino", "Av. Norte-Sul", "Rua Coronel Quirino", "Av. Orosimbo Maia",
            "Rua General Osório", "Rua Conceição", "Av. Moraes Salles", "Rua Ferreira Penteado",
            "Rua Culto à Ciência", "Rua Sacramento", "Av. Aquidabã", "Rua Irmã Serafina",
            "Rua Padre Vieira", "Av. Andrade Neves", "Rua Maria Monteiro", "Rua Sampainho",
            "Rua Hermantino Coelho", "Av. Júlio de Mesquita", "Rua Heitor Penteado",
            "Av. Brasil", "Rua das Flores", "Rua São José", "Av. Princesa D'Oeste",
            "Rua Uruguaiana", "Rua José Paulino", "Av. John Boyd Dunlop", "Rua Açaí"};
}

// Nothing ties a district to a city, so separate picks can pair it with any entry of cities().
Vocabulary districts()
{
    return {"Centro", "Cambuí", "Taquaral", "Castelo", "Bosque", "Botafogo", "Guanabara",
            "Jardim Chapadão", "Nova Campinas", "Barão Geraldo", "Sousas", "Jardim Proença",
            "Vila Industrial", "Ponte Preta", "Jardim do Trevo", "Parque Prado",
            "São Bernardo", "Jardim Aurélia", "Vila Itapura", "Mansões Santo Antônio"};
}

// Campinas/SP stands three times among the 15 entries, so a pick gives it one time in five;
// removing the repeats would change that share.
Vocabulary cities()
{
    return {"Campinas/SP", "Campinas/SP", "Campinas/SP", "Valinhos/SP", "Vinhedo/SP",
            "Sumaré/SP", "Hortolândia/SP", "Paulínia/SP", "Indaiatuba/SP", "Jundiaí/SP",
            "Americana/SP", "São Paulo/SP", "Itatiba/SP", "Mogi Mirim/SP", "Poços de Caldas/MG"};
}

// Entries that need a number or letter already include it, so nothing has to be appended.
Vocabulary complements()
{
    return {"Apto 12", "Apto 31", "Casa 2", "Sala 804", "Bloco B", "Fundos", "Loja 3",
            "Conjunto 51"};
}

// Three-digit codes kept as text, since as numbers 001 and 077 would lose their leading zeros.
Vocabulary banks()
{
    return {"001", "033", "104", "237", "341", "748", "756", "077", "260"};
}

// The position of an entry helps decide the product's group, 1 + MOD(code, 5), so entries five
// apart share one. Stored from code 1, "Fonte ATX" (1) and "HD externo" (6) both fall into group
// 2; inserting an entry moves those after it to other groups.
Vocabulary productKinds()
{
    return {"Fonte ATX", "Memória DDR4", "Memória DDR3", "SSD SATA", "SSD NVMe", "HD externo",
            "HD interno", "Teclado USB", "Mouse sem fio", "Mouse óptico", "Cartucho de tinta",
            "Toner", "Cilindro", "Unidade fusora", "Cabo HDMI", "Cabo de impressora",
            "Cabo de rede", "Cabo flat", "Placa de vídeo", "Placa-mãe", "Processador",
            "Bateria de notebook", "Bateria de celular", "Carregador", "Tela de notebook",
            "Tela de celular", "Cooler", "Pasta térmica", "Roteador", "Switch", "Webcam",
            "Headset", "Impressora", "Monitor", "Estabilizador", "Nobreak", "Pen drive",
            "Cartão de memória", "Conector de carga", "Alto-falante", "Microfone",
            "Teclado de notebook", "Dobradiça", "Inversor", "Fusível", "Capacitor",
            "Transistor", "Regulador de tensão", "Chip de vídeo", "Rolete de tração",
            "Cabeça de impressão", "Sensor de papel", "Fita de impressão", "Adaptador"};
}

// Picked without regard to the kind, so any pairing can occur. The 54 kinds, 40 specifications and
// 10 makers allow at most 21,600 descriptions; a larger run must repeat some.
Vocabulary productSpecs()
{
    return {"500W", "8GB", "16GB", "32GB", "240GB", "480GB", "1TB", "2TB", "ABNT2", "preto",
            "colorido", "branco", "1,5 m", "2 m", "3 m", "65W", "90W", "14 pol.", "15,6 pol.",
            "120 mm", "80 mm", "5g", "300 Mbps", "8 portas", "HD", "Full HD", "4K", "1200VA",
            "universal", "slim", "compacto", "premium", "bivolt", "USB-C", "Micro USB",
            "Lightning", "sem fio", "com fio", "reforçado", "original"};
}

// Ends the product's DESCRICAO, which is cut at 50 characters. The longest parts, 19 + 9 + 9 and
// two blanks, make 39, so longer makers have 11 characters to spare.
Vocabulary productMakers()
{
    return {"Tecnobras", "Vexora", "Lumitek", "Orbisul", "Calipso", "Condutel", "Mirabel",
            "Norteq", "Solaris", "Quântica"};
}

// Goes into NOMECOMERCIAL alone, cut at 70 characters; the longest kind, maker and line make 42
// with their blanks.
Vocabulary productLines()
{
    return {"linha Pro", "linha Home", "linha Office", "série X", "série Max", "Eco",
            "Plus", "Ultra", "Basic", "Studio"};
}

// Picked for each product but stored just for the roughly 3 in 100 that get a DETALHESPRODUTOS
// row. Commas belong to the entry, which is stored whole.
Vocabulary compositions()
{
    return {"Cobre estanhado, capa em PVC", "Plástico ABS e aço", "Silicone e óxido de zinco",
            "Alumínio anodizado", "Policarbonato", "Circuito impresso FR-4, componentes SMD",
            "Íon de lítio", "Polímero de lítio", "Vidro temperado", "Borracha nitrílica",
            "Aço inoxidável", "Fibra óptica"};
}

// Independent of the box unit, which has a fixed factor of 10: a product with "Caixa com 50" may
// have that unit or none.
Vocabulary presentations()
{
    return {"Embalagem individual", "Caixa com 10", "Blister", "Vendido por metro",
            "Caixa com 50", "Granel"};
}

// A list of one, so that the heading gets a text code and trigrams like the other parts; a pick
// from it can give only this entry.
Vocabulary solutionHeading()
{
    return {"SOLUCAO:"};
}

// Nouns that an entry of serviceObjects() can follow directly: "Troca" and "da tela" read as one
// phrase. The 24 actions and 46 objects make 1,104 pairs.
Vocabulary serviceActions()
{
    return {"Troca", "Substituição", "Limpeza", "Reparo", "Ajuste", "Instalação",
            "Formatação", "Revisão", "Solda", "Teste", "Recuperação", "Higienização",
            "Calibração", "Atualização", "Reinstalação", "Montagem", "Desoxidação",
            "Lubrificação", "Regulagem", "Configuração", "Verificação", "Retrabalho",
            "Troca preventiva", "Reparo eletrônico"};
}

// Each entry begins with da, do or dos, agreeing with its own noun, so it fits after any action. A
// new entry needs its contraction too.
Vocabulary serviceObjects()
{
    return {"da fonte de alimentação", "do capacitor eletrolítico", "da tela", "do cabo flat",
            "do teclado", "da placa-mãe", "do disco rígido", "do cooler", "da bateria",
            "do conector de carga", "da cabeça de impressão", "dos roletes de tração",
            "do carro de impressão", "do sensor de papel", "da memória", "do SSD",
            "do processador", "da pasta térmica", "do botão liga/desliga", "da dobradiça",
            "do alto-falante", "do microfone", "da câmera", "do touch", "do inversor",
            "do backlight", "do fusível", "do transistor", "do regulador de tensão",
            "do chip de vídeo", "da porta USB", "do conector HDMI", "do sistema operacional",
            "dos drivers", "do firmware", "da BIOS", "do antivírus", "da unidade fusora",
            "do cilindro", "do toner", "da fita", "do roteador", "da antena Wi-Fi",
            "do leitor de cartão", "da trava do gabinete", "do módulo de rádio"};
}

// The closing mark is part of the text, so parts can be joined with blanks alone. One entry ends
// in a semicolon, the others in a full stop.
Vocabulary serviceDetails()
{
    return {"com defeito.", "em curto.", "com oxidação.", "danificado pelo uso.",
            "conforme orçamento aprovado.", "a pedido do cliente.", "com peça original.",
            "com peça compatível.", "após queda.", "por desgaste natural.",
            "devido à umidade.", "com garantia de 90 dias.", "sem custo adicional.",
            "em caráter de urgência.", "após teste de bancada.",
            "sem sucesso na primeira tentativa;", "e lubrificação geral.",
            "e ajuste de tensão.", "com solda refeita.", "e atualização do firmware."};
}

// Whole sentences that stand without an action or object before them, each with its final full
// stop; in "O.S." the abbreviation's own stop serves.
Vocabulary serviceNotes()
{
    return {"Equipamento testado e aprovado.", "Cliente avisado por telefone.",
            "Aguardando retirada pelo cliente.", "Backup dos dados realizado antes do serviço.",
            "Recomendada a troca preventiva da bateria.",
            "Peça substituída entregue ao cliente.",
            "Teste de estresse por 2 horas sem falhas.", "Limpeza geral incluída.",
            "Orçamento aprovado via WhatsApp.", "Cliente relatou mau contato intermitente.",
            "Garantia de 90 dias na mão de obra.", "Necessário retorno para ajuste fino.",
            "Equipamento chegou sem a fonte.", "Lacre de garantia rompido pelo cliente.",
            "Aparelho apresentava sinais de líquido.", "Senha informada pelo cliente.",
            "Serviço executado no balcão.", "Retirado pelo filho do cliente.",
            "Nota fiscal da peça anexada à O.S.", "Ruído na ventoinha eliminado."};
}

} // namespace dbscript::vocabulary
